#include "common/publisher.h"

#include <gtest/gtest.h>

namespace {

// What the about window shows and opens for the addresses a publisher wrote in Mathivo.ini:
// only a plain e-mail address and an http(s) web address reach the desktop.
TEST(Publisher, AcceptedAddresses) {
    struct Row {
        const char* name;
        const char* contact;
        const char* webSite;
        const char* shownContact;
        const char* shownWebSite;
    };
    const Row rows[] = {
        {"les adresses d'un collège", "maths@college.example", "https://college.example/maths",
         "maths@college.example", "https://college.example/maths"},
        {"un site en http", "a.b-c@d.example", "http://d.example", "a.b-c@d.example",
         "http://d.example"},
        {"un courriel avec des champs", "a@b.example?cc=c@d.example&body=x", "https://b.example",
         "contact@mathivo.example", "https://b.example"},
        {"deux destinataires", "a@b.example,c@d.example", "https://b.example",
         "contact@mathivo.example", "https://b.example"},
        {"un courriel sans domaine", "contact@", "https://b.example", "contact@mathivo.example",
         "https://b.example"},
        {"un fichier local", "a@b.example", "file:///usr/bin/xterm", "a@b.example",
         "https://mathivo.example"},
        {"un autre protocole", "a@b.example", "javascript:alert(1)", "a@b.example",
         "https://mathivo.example"},
        {"un site sans hôte", "a@b.example", "https://", "a@b.example", "https://mathivo.example"},
        {"un site avec identifiants", "a@b.example", "https://moi:secret@b.example", "a@b.example",
         "https://mathivo.example"},
        {"du texte", "écrivez-nous", "notre site", "contact@mathivo.example",
         "https://mathivo.example"},
    };
    for (const Row& r : rows) {
        const PublisherAddresses a =
            acceptedAddresses(QString::fromUtf8(r.contact), QString::fromUtf8(r.webSite));
        EXPECT_EQ(a.contact, QString::fromUtf8(r.shownContact)) << r.name;
        EXPECT_EQ(a.webSite, QString::fromUtf8(r.shownWebSite)) << r.name;
    }
}

TEST(Publisher, AddressesPastTheirLengthLimitGiveTheExamples) {
    const QString mailbox = QStringLiteral("@b.example");
    const QString site = QStringLiteral("https://b.example/");
    const QString longestContact = QString(kMaxContactLength - mailbox.size(), u'a') + mailbox;
    const QString longestSite = site + QString(kMaxWebSiteLength - site.size(), u'p');
    EXPECT_EQ(acceptedAddresses(longestContact, longestSite).contact, longestContact);
    EXPECT_EQ(acceptedAddresses(longestContact, longestSite).webSite, longestSite);
    const PublisherAddresses past = acceptedAddresses(u'a' + longestContact, longestSite + u'p');
    EXPECT_EQ(past.contact, kDefaultContact);
    EXPECT_EQ(past.webSite, kDefaultWebSite);
    // Five megabytes of address are refused at once, not matched.
    const PublisherAddresses huge =
        acceptedAddresses(QString(5'000'000, u'a') + mailbox, site + QString(5'000'000, u'p'));
    EXPECT_EQ(huge.contact, kDefaultContact);
    EXPECT_EQ(huge.webSite, kDefaultWebSite);
}

TEST(Publisher, TheDesktopIsAskedForAMailtoAndTheWebAddress) {
    EXPECT_EQ(contactUrl(QStringLiteral("contact@mathivo.example")).toString(),
              QStringLiteral("mailto:contact@mathivo.example"));
    EXPECT_EQ(webSiteUrl(QStringLiteral("https://mathivo.example/aide")).toString(),
              QStringLiteral("https://mathivo.example/aide"));
}

} // namespace
