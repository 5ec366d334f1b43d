#pragma once

#include <QLibrary>
#include <QSize>

/// The session that a module is loaded with.
struct Launch {
    QString ServerAddress;
    QString User;
    QString Password;
    int Company = 0;
    QString Params;
};

/// A module's library, loaded at run time for as long as this object lives.
class ModuleLibrary {
public:
    /// Raises when the file is missing, damaged or no module.
    explicit ModuleLibrary(const QString& file);
    /// Calls the unload entry first.
    ~ModuleLibrary();
    Q_DISABLE_COPY_MOVE(ModuleLibrary)

    /// CNmTrasg.lvdl, beside this program.
    static QString DefaultFile();

    /// Returns the window handle of the module's form. What the module raises passes on.
    quint32 Load(const Launch& launch);
    void Resize(QSize size);
    void Unload();

private:
    template <typename Entry>
    void Resolve(Entry& entry, const char* name);

    using Text = const char16_t*;

    QLibrary library_;
    quint32 (*load_)(qint32, Text, Text, Text, Text, Text, Text, Text, Text) = nullptr;
    void (*resize_)(qint32, qint32) = nullptr;
    void (*unload_)() = nullptr;
};
