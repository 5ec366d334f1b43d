// The connection between the module and the server breaks at each request of a load and of a run in turn.

#include "platform/remote/Frame.h"
#include "platform/runtime/Files.h"
#include "tests/e2e/Desk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace {

const QString Ana = "1010203040";
const QString Confirmation = "Se va a iniciar el proceso de sustitución patronal";

/// Stands between the module and the server, in a thread of its own since the module's calls block, and
/// breaks the connection that carries the Nth request from the moment it is armed. It takes the server's
/// address, whose socket it moves aside.
class CuttingProxy {
public:
    explicit CuttingProxy(const QString& address) : address_(address), upstream_(address + ".real")
    {
        EXPECT_TRUE(QFile::rename(address_, upstream_));
        // All of it before the thread starts, which the race checker sees: the calls that Qt queues for
        // another thread hand it over through a lock that the checker can't see.
        EXPECT_TRUE(Listen());
        // The relay and its sockets go in their own thread, as it ends.
        QObject::connect(&thread_, &QThread::finished, relay_, &QObject::deleteLater);
        relay_->moveToThread(&thread_);
        thread_.start();
    }

    ~CuttingProxy()
    {
        thread_.quit();
        thread_.wait();
        QLocalServer::removeServer(address_);
        QFile::rename(upstream_, address_);
    }
    Q_DISABLE_COPY_MOVE(CuttingProxy)

    /// From now on: 0 only counts.
    void CutAt(int request)
    {
        cut_ = false;
        requests_ = 0;
        cutAt_ = request;
    }
    int Requests() const { return requests_; }
    bool Cut() const { return cut_; }
    /// The method of the request that was cut, and for a generic call its function.
    QString CutRequest() const
    {
        const QMutexLocker lock(&mutex_);
        return cutRequest_;
    }

private:
    bool Listen()
    {
        auto* const listener = new QLocalServer(relay_);
        QObject::connect(listener, &QLocalServer::newConnection, relay_, [this, listener] {
            while (QLocalSocket* client = listener->nextPendingConnection())
                Pair(*client);
        });
        return listener->listen(address_);
    }

    void Pair(QLocalSocket& client)
    {
        auto* const server = new QLocalSocket(&client);
        server->connectToServer(upstream_);
        if (!server->waitForConnected()) {
            client.abort();
            return;
        }
        const auto pending = std::make_shared<QByteArray>();
        QObject::connect(&client, &QLocalSocket::readyRead, server, [this, &client, server, pending] {
            *pending += client.readAll();
            while (pending->size() >= qsizetype(sizeof(quint32))) {
                const qsizetype length =
                    qsizetype(sizeof(quint32)) + qFromBigEndian<quint32>(pending->data());
                if (pending->size() < length)
                    return;
                if (++requests_ == cutAt_) {
                    cut_ = true;
                    SetCutRequest(pending->first(length));
                    server->abort();
                    client.abort();
                    return;
                }
                server->write(pending->first(length));
                pending->remove(0, length);
            }
        });
        QObject::connect(server, &QLocalSocket::readyRead, &client,
                         [&client, server] { client.write(server->readAll()); });
        QObject::connect(server, &QLocalSocket::disconnected, &client, [&client] { client.abort(); });
        QObject::connect(&client, &QLocalSocket::disconnected, &client, &QObject::deleteLater);
    }

    void SetCutRequest(const QByteArray& frame)
    {
        const QMutexLocker lock(&mutex_);
        try {
            const Variant request = DecodeFrame(frame.sliced(sizeof(quint32)));
            cutRequest_ = request.At(0).AsString();
            if (cutRequest_ == "Generic")
                cutRequest_ += " " + request.At(1).At(0).AsString();
        } catch (const Exception&) {
            cutRequest_ = "?";
        }
    }

    const QString address_;
    const QString upstream_;
    mutable QMutex mutex_;
    QString cutRequest_;
    QThread thread_;
    QObject* relay_ = new QObject;
    std::atomic<int> requests_ = 0;
    std::atomic<int> cutAt_ = 0;
    std::atomic<bool> cut_ = false;
};

/// While it lives, no file of this process grows beyond that size, as when the disk is full.
class FullDisk {
public:
    explicit FullDisk(rlim_t size) : former_(signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit lower{size, limit_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &limit_);
        signal(SIGXFSZ, former_);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit limit_{};
    sighandler_t former_;
};

/// While it lives, nothing can be added to the folder or taken from it: permissions don't stop the superuser,
/// the immutable flag does.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path) : path_(path), mode_(QFile::permissions(path))
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        SetImmutable(true);
    }
    ~UnwritableFolder()
    {
        SetImmutable(false);
        QFile::setPermissions(path_, mode_);
    }
    Q_DISABLE_COPY_MOVE(UnwritableFolder)

    /// False for a superuser on a file system without the flag, or without the right to set it.
    bool Holds() const
    {
        QFile file(path_ + "/probe");
        if (!file.open(QIODevice::WriteOnly))
            return true;
        file.remove();
        return false;
    }

private:
    void SetImmutable(bool immutable) const
    {
        if (geteuid() != 0)
            return;
        const int folder = open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        int flags = 0;
        if (ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(folder, FS_IOC_SETFLAGS, &flags);
        }
        close(folder);
    }

    const QString path_;
    const QFile::Permissions mode_;
};

class Fault : public Desk {
protected:
    void LoadAna() { OpenPopulation({{"COD_EMPL", Ana}}); }

    void PrepareGroupRun()
    {
        Choose("DBRdgPrcSust", "0");
        OpenPopulation();
        Type("DBEdtCodEsca", "ACT");
    }

    int Pending(const QString& condition = {}) const
    {
        return Server.Value("SELECT count(*) FROM NM_SUSPG WHERE COD_EMPR = 1 AND EST_ACTU = 'N'" + condition)
            .AsInteger();
    }

    /// Whatever an earlier load read stays, and the user is asked about it.
    void ReloadAna()
    {
        User().Otherwise = [](const Prompt& prompt) {
            EXPECT_THAT(prompt.Text, HasText("Ya existe una parametrización para este proceso."));
            return true;
        };
        LoadAna();
        User().Otherwise = {};
    }

    /// Does the action with the connection broken at each of its requests in turn. Each time the user is
    /// told, unless the module got over the break by itself and `outcome` reads as when nothing broke.
    /// `afterwards` checks that the window still serves.
    void CutEachRequest(const Action& open, const Action& action, const std::function<QString()>& outcome,
                        const Action& afterwards)
    {
        Restore();
        open();
        proxy.CutAt(0);
        User().Otherwise = [](const Prompt&) { return true; };
        action();
        User().Otherwise = {};
        const int requests = proxy.Requests();
        const QString unbroken = outcome();
        ASSERT_GT(requests, 0);
        EXPECT_TRUE(Close());
        std::cout << "      " << requests << " requests\n";

        for (int request = 1; request <= requests; ++request) {
            SCOPED_TRACE(QString("cut at request %1 of %2").arg(request).arg(requests).toStdString());
            Restore();
            open();
            proxy.CutAt(request);
            const qsizetype shown = User().Shown.size();
            User().Otherwise = [](const Prompt&) { return true; };
            // A step that needs a dialog that the break kept from opening fails; the user was told.
            Raised(action);
            if (QWidget* const dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog, Qt::Key_Escape);
            User().Otherwise = {};
            if (proxy.Cut()) {
                SCOPED_TRACE(("the request cut: " + proxy.CutRequest()).toStdString());
                const QList<Prompt> told = User().Shown.mid(shown);
                if (std::ranges::none_of(
                        told, [](const Prompt& prompt) { return !prompt.Text.contains(Confirmation); })) {
                    EXPECT_EQ(outcome(), unbroken) << "the user was told nothing";
                }
            } else {
                // While a run waits, its progress asks for the server's time only once the server has
                // recorded some: a run may take one request fewer than the unbroken one, and then it is
                // over before the last request could be cut.
                EXPECT_EQ(request, requests) << "an earlier request was not cut";
                EXPECT_EQ(outcome(), unbroken) << "nothing was cut, but the outcome differs";
            }

            proxy.CutAt(0);
            afterwards();
            EXPECT_TRUE(Close());
            if (HasFailure())
                return;
        }
    }

    /// Every table of the database as it was at the test's start.
    void Restore() const
    {
        for (const QString& table : tables_)
            Server.Execute(
                QString("DELETE FROM main.%1; INSERT INTO main.%1 SELECT * FROM FORMER.%1").arg(table));
    }

    CuttingProxy proxy{Server.Address()};

private:
    QStringList Tables() const
    {
        Server.Execute("ATTACH ':memory:' AS FORMER");
        QStringList tables;
        for (const VariantArray& row :
             Server.Rows("SELECT name FROM main.sqlite_schema WHERE type = 'table'")) {
            tables << row[0].AsString();
            Server.Execute(QString("CREATE TABLE FORMER.%1 AS SELECT * FROM main.%1").arg(tables.last()));
        }
        return tables;
    }

    const QStringList tables_ = (Server.Execute(MissingPost), Tables());
};

TEST_F(Fault, ALoadByContractBrokenAtAnyRequestIsToldAndTheWindowServesOn)
{
    CutEachRequest([this] { Open(); }, [this] { LoadAna(); },
                   [this] {
                       QStringList shown;
                       for (const char* control : {"DBEdtCodEmpl", "DBEdtApeEmpl", "DBEdtEmpEdad",
                                                   "DBEdtCodEmplContr", "DBEdtCodEsca"})
                           shown << Text(control);
                       return shown.join('|');
                   },
                   [this] {
                       ReloadAna();
                       EXPECT_EQ(Text("DBEdtCodEmpl"), Ana);
                   });
}

TEST_F(Fault, ARunBrokenAtAnyRequestIsToldAndASecondRunFinishes)
{
    for (const bool group : {true, false}) {
        SCOPED_TRACE(group ? "in group" : "by contract");
        const auto pending = [this, group] { return Pending(group ? "" : " AND COD_EMPL = " + Ana); };
        const Action prepare = [this, group] {
            if (group) {
                PrepareGroupRun();
            } else {
                ReloadAna();
                Type("DBEdtCodEsca", "ACT");
            }
        };
        CutEachRequest(
            [&] {
                Open();
                prepare();
            },
            [this] { Click("BitBtnAcepta"); }, [&] { return QString::number(pending()); },
            [&] {
                if (pending() > 0) {
                    prepare();
                    Substitute(Satisfactory);
                }
                EXPECT_EQ(pending(), 0);
            });
    }
}

/// A save of the reviewed contract that fails keeps the files of the last one that didn't.
class FailedSave : public Fault {
protected:
    /// The fault lives while the second save is tried; it is made for files of at most that size.
    void ExpectTheStoredTemplatesKept(const std::function<std::shared_ptr<void>(qint64 largest)>& fault)
    {
        Open(1, TestServer::UserCode, "CONFLOCAL");
        LoadAna();
        Type("DBEdtCodEsca", "ACT");
        ChooseMenuItem("MniConfLocalSave");
        const QMap<QString, QByteArray> saved = Stored();
        ASSERT_EQ(saved.size(), 6);
        Reach("DBEdtDirResi");
        Type("DBEdtDirResi", "Carrera 7 # 12-34");

        qint64 largest = 0;
        for (const QByteArray& content : saved)
            largest = std::max(largest, qint64(content.size()));
        std::shared_ptr<void> during = fault(largest);
        User().Expect("No fue posible escribir el archivo");
        ChooseMenuItem("MniConfLocalSave");
        during.reset();
        EXPECT_EQ(Stored(), saved);

        ChooseMenuItem("MniConfLocalSave");
        EXPECT_THAT(QString::fromUtf8(Stored().value("CdsBiEmple.xml")), HasText("Carrera 7 # 12-34"));
        EXPECT_EQ(Stored().keys(), saved.keys());
    }

    /// Every file of the folder, hidden ones too, by name.
    QMap<QString, QByteArray> Stored() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            files[name] = ReadFile(folder.filePath(name));
        return files;
    }

    const QDir folder{qEnvironmentVariable("LOCALAPPDATA") + "/Lumaris/Vorela/Vesk/NM/Wrk/VNmTrasg"};
};

TEST_F(FailedSave, OnAFullDiskKeepsTheStoredTemplates)
{
    // Only some of the files fit.
    ExpectTheStoredTemplatesKept([](qint64 largest) { return std::make_shared<FullDisk>(largest / 2); });
}

TEST_F(FailedSave, IntoAnUnwritableFolderKeepsTheStoredTemplates)
{
    const QString probe = TestFolder() + "/probe";
    ASSERT_TRUE(QDir().mkpath(probe));
    if (!UnwritableFolder(probe).Holds())
        GTEST_SKIP() << "This user may write into any folder.";
    ExpectTheStoredTemplatesKept(
        [this](qint64) { return std::make_shared<UnwritableFolder>(folder.path()); });
}

} // namespace
