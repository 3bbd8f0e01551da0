#pragma once

#include <QString>

#include <stdexcept>

// The error every table and field operation raises. It carries the sentence
// that the application's guard shows to the person at the counter.
class EDatabaseError : public std::runtime_error
{
public:
    explicit EDatabaseError(const QString &message);

    QString Message() const { return m_message; }

private:
    QString m_message;
};
