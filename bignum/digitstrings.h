#pragma once

#include <QString>

// Whole non-negative numbers written as texts of decimal digits, computed on the texts
// themselves. Lengths and positions are 16-bit counters: a text of more than 32767 characters
// is an overflow, and a subtraction, which pads its first operand to the next multiple of 14
// digits above its length, takes at most 32759 digits.
namespace Module1 {

// The 64 symbols of the digit-wise logic operations, each worth its place.
inline const QString kLogicAlphabet =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz{|");

// sA without its leading zeros, "0" for nothing left; an empty sA gives "0" and stays empty.
QString StrTrim(QString& sA);
// sA > sB, after both are trimmed in place (an empty one becomes "0"); longer is greater, then
// the first differing character decides.
bool StrGT(QString& sA, QString& sB);
// sA - sB for sA >= sB, trimmed; sB "0" or empty returns sA as it is.
QString StrSub(const QString& sA, const QString& sB);
// The remainder of sA by sB, trimmed. A divisor of zero gives "0".
QString StrMod(const QString& sA, const QString& sB);
// Symbol by symbol from the left, the shorter text padded with "0": "XOR", "AND", "OR", or
// "NOT" (x exclusive-or 15; sB only sets the length). Another operator gives "0".
QString BooleanOperation(const QString& sA, const QString& sB, const QString& Operator);

} // namespace Module1
