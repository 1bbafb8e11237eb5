#pragma once

#include <QString>
#include <QUrl>

// The addresses of whoever publishes Mathivo, shown and opened by the about window. They are
// read from Mathivo.ini; a value that is not a plain e-mail address or an http(s) web address
// is not handed to the desktop (it could name a program or a local file): the example
// address stands in for it.
inline const QString kDefaultContact = QStringLiteral("contact@mathivo.example");
inline const QString kDefaultWebSite = QStringLiteral("https://mathivo.example");
// Past these lengths a value is not an address anyone types: the example stands in for it (an
// e-mail address has at most 254 characters; browsers and mail programs refuse far longer
// addresses, and the about window would lay them out slowly).
inline constexpr qsizetype kMaxContactLength = 254;
inline constexpr qsizetype kMaxWebSiteLength = 2000;
inline const QString kContactKey = QStringLiteral("Publisher/Contact");
inline const QString kWebSiteKey = QStringLiteral("Publisher/WebSite");

struct PublisherAddresses {
    QString contact; // an e-mail address
    QString webSite; // an http or https address
};

// The addresses as configured, each replaced by its example when it is not acceptable.
PublisherAddresses publisherAddresses();
PublisherAddresses acceptedAddresses(const QString& contact, const QString& webSite);

// What the desktop is asked to open.
QUrl contactUrl(const QString& contact);
QUrl webSiteUrl(const QString& webSite);
