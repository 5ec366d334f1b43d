/*
 * Masks the file type bits out of stat's mode, so 0100600 reads "600".
 */
#include "tests/support/FileModes.h"

#include <QFile>

std::string ModeOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    return QString::number(status.st_mode & 07777, 8).toStdString();
}
