#pragma once

#include "tests/support/TestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

/// What /proc tells of the server process.
class ServerWatch {
public:
    /// How long the server's own time may take.
    static constexpr int Patience = 20'000;

    explicit ServerWatch(const TestServer& server) : process_(QString("/proc/%1").arg(server.ProcessId())) {}

    /// In kilobytes, or a count.
    qint64 Status(const QString& key) const
    {
        QFile status(process_ + "/status");
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key.toLatin1() + ':'))
                return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    qint64 Threads() const { return Status("Threads"); }
    /// The processor time that it has spent, its own and the kernel's on its behalf, in milliseconds.
    qint64 CpuTime() const
    {
        QFile stat(process_ + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // Its name, in parentheses, may hold blanks; user and system time are the 12th and 13th fields after.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / ::sysconf(_SC_CLK_TCK);
    }
    /// Starts the peak of the resident memory again from what is resident now.
    void ForgetPeak() const
    {
        QFile clear(process_ + "/clear_refs");
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            ADD_FAILURE() << "The server's peak of memory cannot be reset";
    }
    /// How far the server's memory rose above what it held before the action, in kilobytes.
    template <typename Action>
    qint64 PeakRise(Action action) const
    {
        ForgetPeak();
        const qint64 before = Status("VmHWM");
        action();
        return Status("VmHWM") - before;
    }
    qint64 Descriptors() const
    {
        return QDir(process_ + "/fd")
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
            .size();
    }
    /// Descriptors of the files whose path begins so.
    qint64 DescriptorsOf(const QString& pathStart) const
    {
        const QFileInfoList descriptors =
            QDir(process_ + "/fd").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        return std::ranges::count_if(descriptors, [&](const QFileInfo& descriptor) {
            return descriptor.symLinkTarget().startsWith(pathStart);
        });
    }

    /// The server does it on its own time; this only gives up after the patience.
    template <typename Condition>
    bool Awaits(Condition condition) const
    {
        for (QDeadlineTimer deadline(Patience); !deadline.hasExpired(); QThread::msleep(10))
            if (condition())
                return true;
        return condition();
    }

private:
    const QString process_;
};
