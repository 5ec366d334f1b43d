#include "platform/runtime/Format.h"

#include "platform/runtime/Exception.h"

#include <QRegularExpression>

FormatSettings& Formats()
{
    static FormatSettings settings;
    return settings;
}

QString FormatWith(const QString& pattern, const VariantArray& arguments)
{
    static const QRegularExpression placeholder(R"(%(?:\.(\d+))?([sd%]))");
    QString text;
    qsizetype copied = 0;
    qsizetype next = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.capturedView(2) == u'%') {
            text += u'%';
            continue;
        }
        if (next == arguments.size())
            throw Exception("Falta un argumento para el formato '" + pattern + "'.");
        const Variant& argument = arguments[next++];
        if (match.capturedView(2) == u's')
            text += argument.AsString();
        else
            text +=
                QString::asprintf("%.*lld", std::max(1, match.capturedView(1).toInt()), argument.AsInt64());
    }
    return text + pattern.sliced(copied);
}
