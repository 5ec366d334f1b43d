/*
 * Opens the built module library with dlopen and drives its exported entries as a host does, then
 * looks at the form and the global variables that a load fills. Library keeps the file open for
 * one scope, and LibraryTest::Load calls a load entry against a test server and turns the returned
 * handle into a widget. The tests unload the form before their Library goes out of scope. The
 * globals outlive a load, so a test that sets one by hand also resets it.
 */
#include "module/library/CNmTrasg.h"
#include "platform/host/Session.h"
#include "platform/runtime/AutomationString.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"
#include "suite/host/ModuleLibrary.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProcess>

#include <dlfcn.h>

namespace {

/// The built library, reached by its file's name and its entries' names alone.
class Library {
public:
    Library() : handle_(dlopen(qPrintable(ModuleLibrary::DefaultFile()), RTLD_NOW))
    {
        EXPECT_NE(handle_, nullptr) << dlerror();
    }
    ~Library() { dlclose(handle_); }
    Q_DISABLE_COPY_MOVE(Library)

    template <typename Entry>
    Entry* Find(const char* name) const
    {
        // Entry is a function type, so the result is a function pointer. dlsym gives null for a
        // name that the library does not export, and calling that would crash the test.
        return reinterpret_cast<Entry*>(dlsym(handle_, name));
    }

    static bool IsInMemory()
    {
        // RTLD_NOLOAD loads nothing: it gives a handle if the library is already in memory. That
        // handle counts as a reference, so it is closed again at once, or the check itself would
        // keep the library loaded.
        void* handle = dlopen(qPrintable(ModuleLibrary::DefaultFile()), RTLD_NOW | RTLD_NOLOAD);
        return handle && dlclose(handle) == 0;
    }

private:
    void* handle_;
};

// Takes the type and the exported name from one identifier, so the two cannot drift apart. It
// needs a local variable called library.
#define ENTRY(name) library.Find<decltype(name)>(#name)

class LibraryTest : public testing::Test {
protected:
    /// Automation strings are zero-terminated too, so they serve both load entries.
    QWidget* Load(decltype(VOpLoadDll)* entry, const QString& params, const QString& company = "1")
    {
        const auto text = [](const QString& value) {
            return std::unique_ptr<char16_t, decltype(&FreeAutomationString)>(NewAutomationString(value),
                                                                              FreeAutomationString);
        };
        // The temporary strings live until the end of this statement, so they are freed once the
        // entry has returned and not before.
        const quint32 handle = entry(0, text("LOCAL").get(), nullptr, text(server.Address()).get(),
                                     text("NOMINA").get(), text(server.Password()).get(), text(company).get(),
                                     text(params).get(), text("7.1;2026-01-31").get());
        return QWidget::find(handle);
    }

    TestServer server;
};

TEST(Exports, AreTheTwelveEntriesAndNothingElse)
{
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", ModuleLibrary::DefaultFile()});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_THAT(QString(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("CambiarTamanoW", "CambiarTamano", "CambiarAltura",
                                              "getServerPublicTW", "getServerNameNetW", "getServerGuidNetW",
                                              "VOpLoadDllW", "getServerPublicT", "getServerNameNet",
                                              "getServerGuidNet", "VOpUnLoadDll", "VOpLoadDll"));
}

TEST(Exports, IdentifyTheServerComponentBeforeAnyLoad)
{
    const Library library;
    for (const auto& [name, pattern] :
         {std::pair("getServerGuidNet", "\\{A71D1EEA-4233-412E-BDF2-BC176AA83151\\}"),
          {"getServerNameNet", "VNmTrasgBD\\.VNmTrasg"},
          {"getServerPublicT", "[0-9a-f]{16}"}}) {
        // The plain entry returns a string that the caller must free. Its counterpart with the
        // suffix W writes a pointer that stays the library's: two calls give the same address, and
        // the test does not free it.
        char16_t* owned = library.Find<decltype(getServerGuidNet)>(name)();
        const char16_t* borrowed = nullptr;
        const char16_t* again = nullptr;
        const auto borrow = library.Find<decltype(getServerGuidNetW)>(QByteArray(name) + 'W');
        borrow(&borrowed);
        borrow(&again);
        EXPECT_EQ(again, borrowed);

        EXPECT_THAT(FromAutomationString(owned).toStdString(), testing::MatchesRegex(pattern));
        EXPECT_EQ(QString::fromUtf16(borrowed), FromAutomationString(owned));
        FreeAutomationString(owned);
    }
}

TEST_F(LibraryTest, LoadsResizesUnloadsAndLoadsAgain)
{
    for (const char* loadEntry : {"VOpLoadDll", "VOpLoadDllW"}) {
        // On the second pass this shows that closing the first Library really took the file out of
        // memory, so nothing from the first load keeps it there.
        ASSERT_FALSE(Library::IsInMemory());
        const Library library;
        ENTRY(CambiarTamano)(10, 10);

        // QPointer turns null when the form is deleted, which is how the unload is observed below.
        // The launch text splits in two: the bare word goes to gSlParams and the quoted part to
        // gStParHpv.
        const QPointer form =
            Load(library.Find<decltype(VOpLoadDll)>(loadEntry), "CONFLOCAL \"and A = 1\"", "3");
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(gSlParams, QStringList{"CONFLOCAL"});
        EXPECT_EQ((QStringList{gStParHpv, gStAliasCnx, gStVersionCliente, gStFechaCliente, gStNombProg}),
                  (QStringList{"and A = 1", "", "7.1", "2026-01-31", "VNmTrasg"}));
        EXPECT_EQ(form->findChild<QComboBox*>("cmbEmpresa")->count(),
                  server.Value("SELECT COUNT(*) FROM GN_EMPRE WHERE COD_EMPR <> 0").AsInteger());
        EXPECT_THAT(form->findChild<QComboBox*>("cmbEmpresa")->currentText(),
                    HasText("Transportes Río Claro"));

        ENTRY(CambiarTamanoW)(u"1500", u"900");
        ENTRY(CambiarAltura)(950);
        // The width is valid and the height is not. The size checked next is still 1500 by 950, so
        // a refused call must not apply its first half.
        EXPECT_THAT(Raised([&] { ENTRY(CambiarTamanoW)(u"1400", u"alto"); }), HasText("'alto'"));
        EXPECT_EQ(form->size(), QSize(1500, 950));

        ENTRY(VOpUnLoadDll)();
        EXPECT_FALSE(form);
        EXPECT_THAT(Application().children(), testing::IsEmpty());
        // With the form gone, a second unload and a change of height must both pass without
        // effect.
        ENTRY(VOpUnLoadDll)();
        ENTRY(CambiarAltura)(10);
    }
}

TEST_F(LibraryTest, AFailedLoadReachesTheHostAndCanBeUndone)
{
    const Library library;
    // The exception has to cross the library's boundary into the caller, and the unload after it
    // has to cope with a load that did not finish.
    EXPECT_THAT(Raised([&] { Load(ENTRY(VOpLoadDll), "", "99"); }), HasText("99"));
    ENTRY(VOpUnLoadDll)();

    // A blank launch text leaves the host's list as it was.
    gSlParams = QStringList{"CONFLOCAL"};
    EXPECT_TRUE(Load(ENTRY(VOpLoadDll), " "));
    EXPECT_EQ(gSlParams, QStringList{"CONFLOCAL"});
    ENTRY(VOpUnLoadDll)();
    gSlParams.reset();
}

TEST_F(LibraryTest, AnUnloadWaitsForTheOperationThatItInterrupts)
{
    const Library library;
    const QPointer form = Load(ENTRY(VOpLoadDll), "");
    {
        // Stands for an operation that is still running. The unload inside it returns, but the
        // form must survive until the loop has ended and events are processed again; deleting it
        // earlier would pull it from under the running code.
        const NestedLoop run;
        ENTRY(VOpUnLoadDll)();
        ProcessMessages();
        EXPECT_TRUE(form);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(form);
}

} // namespace
