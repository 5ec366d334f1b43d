#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// The one exception of the system. Its message is Spanish and meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    /// Not inline: an exception may outlive the library that threw it.
    ~Exception() override;

    const QString& Message() const { return message_; }
    const char* what() const noexcept override;

private:
    QString message_;
    QByteArray utf8_;
};
