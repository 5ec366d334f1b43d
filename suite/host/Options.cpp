/*
 * Turns the command line into the settings for the session, the process and the database, or
 * raises with a message for the user. One table of options feeds both the parser and the help
 * text, so a new entry appears in both. Values are checked here, before anything is started with
 * them.
 */
#include "suite/host/Options.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Format.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <limits>

namespace {

QList<QCommandLineOption> KnownOptions()
{
    return {
        {"database", "Base de datos, en una carpeta que exista. Si no existe, se crea con datos de ejemplo.",
         "ARCHIVO", NativePath(LocalAppDataFolder()) + "/Vorela/nomina.db"},
        {"user", "Usuario.", "USUARIO", "NOMINA"},
        {"company", "Empresa de origen.", "CÓDIGO", "1"},
        {"params", "Parámetros de inicio del módulo, por ejemplo CONFLOCAL.", "TEXTO"},
        {"flag", "Con 1 se ofrecen los tipos de cotizante nuevos y el régimen de pensión.", "N", "1"},
        {"max-threads", "Máximo de hilos de un proceso.", "N", "20"},
        {QStringList{"h", "help"}, "Muestra esta ayuda."},
    };
}

// The result must fit 16 bits, so --company 40000 raises, as does 0, because its least is 1;
// --flag accepts 0. Text that isn't a number raises too.
qint16 Number(const QCommandLineParser& parser, const char* option, int least)
{
    constexpr int most = std::numeric_limits<qint16>::max();
    const auto number = TryStrToInt(parser.value(option));
    if (!number || *number < least || *number > most)
        throw Exception(Format("La opción --%s necesita un número entre %d y %d, no '%s'.", option, least,
                               most, parser.value(option)));
    return qint16(*number);
}

} // namespace

Options::Options(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(KnownOptions());
    // parse only reports failure, whereas process would print its own message and end the program.
    const bool parsed = parser.parse(arguments);
    // An unknown option makes parse fail as well, so this check comes first in order to name the
    // culprit. Positional arguments are refused in the same way.
    if (const QStringList unknown = parser.unknownOptionNames() + parser.positionalArguments();
        !unknown.isEmpty())
        throw Exception(Format("Opción desconocida: '%s'. Vea --help.", unknown.first()));
    // Catches an option without its value, a value given to --help, and an explicitly empty
    // --database=.
    if (!parsed || parser.value("database").isEmpty())
        throw Exception("A una opción le falta o le sobra su valor. Vea --help.");

    WantsHelp = parser.isSet("help");
    DatabaseFile = QFileInfo(parser.value("database")).absoluteFilePath();
    // isSet is false for a default value, so typing the default path counts as the user's own
    // choice.
    DefaultDatabase = !parser.isSet("database");
    Session = {.User = parser.value("user"),
               .Company = Number(parser, "company", 1),
               .Params = parser.value("params")};
    Process = {.Flag = Number(parser, "flag", 0), .MaxThreads = Number(parser, "max-threads", 1)};
}

// Qt's own help text would come in English, since no translation is loaded this early.
QString Options::HelpText()
{
    constexpr int NameWidth = 22;
    QString text = "Uso: vorela-host [opciones]\nAbre el módulo de sustitución patronal.\n\n";
    for (const QCommandLineOption& option : KnownOptions()) {
        // The last name is the long one, which gives --help and not --h. Padding never cuts:
        // \"--flag N\" gets 14 spaces, and a longer name would push its description to the right.
        text += "  " + ("--" + option.names().last() + ' ' + option.valueName()).leftJustified(NameWidth) +
                option.description();
        if (!option.defaultValues().isEmpty())
            text += " Por defecto: " + option.defaultValues().first();
        text += '\n';
    }
    return text;
}
