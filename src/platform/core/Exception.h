#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The base of the exceptions that the program and its platform raise; the
// application object shows its Message when one escapes a handler.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    const char *what() const noexcept override;

    QString Message;

private:
    QByteArray FWhat;
};
