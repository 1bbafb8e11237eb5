/*
 * Reads the contact and the web site from the settings, puts the default in place of one that
 * fails its check, and builds the URLs to open. The two are judged separately, so a bad web site
 * does not discard a good contact.
 */
#include "common/publisher.h"

#include "common/settings.h"

#include <QRegularExpression>

namespace {

// One mailbox, without the header fields ("?subject=", "&cc=") a mailto: address may carry.
bool isPlainEmailAddress(const QString& text) {
    if (text.size() > kMaxContactLength)
        return false;
    static const QRegularExpression mailbox(
        QStringLiteral(R"(^[A-Za-z0-9.!#$%'*+/=^_`{|}~-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)"));
    return mailbox.match(text).hasMatch();
}

bool isWebAddress(const QString& text) {
    if (text.size() > kMaxWebSiteLength)
        return false;
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() &&
           (url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

} // namespace

PublisherAddresses acceptedAddresses(const QString& contact, const QString& webSite) {
    return {isPlainEmailAddress(contact) ? contact : kDefaultContact,
            isWebAddress(webSite) ? webSite : kDefaultWebSite};
}

PublisherAddresses publisherAddresses() {
    return acceptedAddresses(programSetting(kContactKey, kDefaultContact),
                             programSetting(kWebSiteKey, kDefaultWebSite));
}

QUrl contactUrl(const QString& contact) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // setPath() takes decoded text, so a % in the mailbox, which the pattern allows, stays a
    // literal character.
    url.setPath(contact);
    return url;
}

QUrl webSiteUrl(const QString& webSite) {
    return QUrl(webSite, QUrl::StrictMode);
}
