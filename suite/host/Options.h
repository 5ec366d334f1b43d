#pragma once

#include "platform/host/Session.h"
#include "suite/host/ModuleLibrary.h"

/// The host's command line.
struct Options {
    /// Takes the arguments with the program's name first. Raises on any that it doesn't understand.
    explicit Options(const QStringList& arguments);

    static QString HelpText();

    bool WantsHelp = false;
    QString DatabaseFile;
    /// No --database was given: the file lies in the per-user folder, which may still have to be made.
    bool DefaultDatabase = true;
    /// Without the server's address and password.
    Launch Session;
    ProcessOptions Process;
};
