#pragma once

#include <QString>
#include <exception>

// The three kinds of failure a computation can meet. Each carries a French description that
// the "described" error handling shows to the pupil.
enum class ErrorKind { TypeMismatch, Overflow, Other };

class MathError : public std::exception {
public:
    MathError(ErrorKind kind, QString description);
    ErrorKind kind() const { return kind_; }
    // The classic runtime codes: 13 for a type mismatch, 6 for an overflow, 5 for the rest.
    int code() const;
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    ErrorKind kind_;
    QString description_;
    QByteArray utf8_;
};

class TypeMismatchError : public MathError {
public:
    explicit TypeMismatchError(QString description = QStringLiteral("Type incompatible"));
};

class OverflowError : public MathError {
public:
    explicit OverflowError(QString description = QStringLiteral("Dépassement de capacité"));
};

class OtherError : public MathError {
public:
    explicit OtherError(QString description);
};

// Shared description for a division of whole numbers by zero.
inline const QString kDivisionByZero = QStringLiteral("Division par zéro");
