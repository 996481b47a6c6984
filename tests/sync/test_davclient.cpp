// The CardDAV client against a real server (radicale on loopback), and against servers that
// fail: a wrong password, a closed port, a connection dropped half-way, a server that never
// answers, and a plain server reached over https.
#include "support/fixture.h"
#include "support/fixtureproxy.h"
#include "support/fixtureradicale.h"
#include "sync/davclient.h"
#include "sync/davxml.h"
#include "synctest.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

using namespace carddav;

namespace {

QByteArray card(const QString& uid, const QString& name) {
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\nEND:VCARD\r\n")
        .arg(uid, name)
        .toUtf8();
}

std::optional<DavError> errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const DavError& e) {
        return e;
    }
    return std::nullopt;
}

#define EXPECT_DAV_ERROR(call, expectedKind)                                                                 \
    do {                                                                                                     \
        const std::optional<DavError> error = errorOf([&] { call; });                                        \
        EXPECT_TRUE(error.has_value()) << "no error from " #call;                                            \
        if (!error) break;                                                                                   \
        EXPECT_EQ(error->kind(), DavError::expectedKind) << error->message().toStdString();                  \
        EXPECT_FALSE(error->message().isEmpty());                                                            \
    } while (false)

// A certificate that nobody signed, for a test server only.
const char kSelfSignedCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUGSeo06SU88KkhoRrq0/0HhHfNCYwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTEyMzE4MzM1NFoYDzIxMjYxMDMw
MTgzMzU0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATOPmrrcxpkpUsqSG5TsjbGSiCsDDpWHPgDnChZyrweTECucDZsLd/Y
rM6SCIsJNpeAt+NEbRTcKTrGn2AF2mI0o2QwYjAdBgNVHQ4EFgQUaYvfBywQyJTX
3TXHDdEQ/B/gY8IwHwYDVR0jBBgwFoAUaYvfBywQyJTX3TXHDdEQ/B/gY8IwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IA1aBeF/T7N3dCKqmmNf4Y/z9MLvEdopaUFvR/onf1bcAiBWQe4wign6FMQZvctc
OiMKtZXnBmtBuix8yLynooo1qg==
-----END CERTIFICATE-----
)";
const char kSelfSignedKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgx9xsnYC0Fejk3FmD
IPXd58y96/3MdkFDo1gjz2OUmfWhRANCAATOPmrrcxpkpUsqSG5TsjbGSiCsDDpW
HPgDnChZyrweTECucDZsLd/YrM6SCIsJNpeAt+NEbRTcKTrGn2AF2mI0
-----END PRIVATE KEY-----
)";

class DavClientTest : public synctest::SyncTest {
  protected:
    std::unique_ptr<DavClient> client(const QUrl& url) {
        return std::make_unique<DavClient>(url, server.user(), server.password());
    }
    std::unique_ptr<DavClient> client() { return client(server.url()); }
    QUrl member(const QString& name) const { return book.resolved(QUrl(name)); }
};

} // namespace

TEST_F(DavClientTest, DiscoversTheBooksFromAnyAddressOfTheServer) {
    const QUrl work = server.createAddressBook(QStringLiteral("work"));
    ASSERT_FALSE(work.isEmpty());

    for (const QString& start :
         {QStringLiteral("/"), QStringLiteral("/alice/"), QStringLiteral("/.well-known/carddav")}) {
        const QList<AddressBookInfo> books = client(server.url().resolved(QUrl(start)))->discover();
        ASSERT_EQ(books.size(), 2) << start.toStdString();
        QStringList names;
        for (const AddressBookInfo& b : books) {
            names << b.displayName;
            EXPECT_TRUE(b.syncCollection);
            EXPECT_TRUE(b.url.path().endsWith(QLatin1Char('/')));
        }
        names.sort();
        EXPECT_EQ(names, QStringList({QStringLiteral("contacts"), QStringLiteral("work")}));
    }

    // The address of a book is answered as it is, with no further requests.
    auto direct = client(work);
    const QList<AddressBookInfo> one = direct->discover();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].url, work);
    EXPECT_EQ(one[0].displayName, QStringLiteral("work"));
    EXPECT_EQ(direct->requestCount(), 1);

    EXPECT_EQ(client()->addressBook(book).displayName, QStringLiteral("contacts"));
    EXPECT_DAV_ERROR(client()->addressBook(server.url().resolved(QUrl("/alice/"))), NotAddressBook);
}

TEST_F(DavClientTest, WritesOnlyOverTheVersionItWasGiven) {
    auto dav = client();
    const QUrl ann = member(QStringLiteral("ann.vcf"));
    QByteArray first;
    EXPECT_EQ(dav->put(ann, card("ann", "Ann"), {}, &first), WriteResult::Done);
    EXPECT_FALSE(first.isEmpty());
    // A new card where one already is.
    QByteArray etag = "left alone";
    EXPECT_EQ(dav->put(ann, card("ann", "Ann Again"), {}, &etag), WriteResult::PreconditionFailed);
    EXPECT_TRUE(etag.isEmpty());

    QByteArray second;
    EXPECT_EQ(dav->put(ann, card("ann", "Ann Smith"), first, &second), WriteResult::Done);
    EXPECT_NE(second, first);
    EXPECT_EQ(dav->put(ann, card("ann", "Ann Stale"), first, nullptr), WriteResult::PreconditionFailed);

    QByteArray bobTag;
    ASSERT_EQ(dav->put(member(QStringLiteral("bob.vcf")), card("bob", "Bob"), {}, &bobTag),
              WriteResult::Done);
    QList<ResourceState> members = dav->listEtags(book);
    ASSERT_EQ(members.size(), 2);
    for (const ResourceState& m : members) {
        EXPECT_FALSE(m.removed);
        if (m.href == QLatin1String("/alice/contacts/ann.vcf"))
            EXPECT_EQ(m.etag, second);
        else
            EXPECT_EQ(std::make_pair(m.href, m.etag),
                      std::make_pair(QStringLiteral("/alice/contacts/bob.vcf"), bobTag));
    }
    const QList<Resource> stored = dav->multiget(book, {QStringLiteral("/alice/contacts/ann.vcf")});
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].vcard.contains("FN:Ann Smith"));

    EXPECT_EQ(dav->remove(ann, first), WriteResult::PreconditionFailed);
    EXPECT_EQ(dav->remove(ann, second), WriteResult::Done);
    EXPECT_EQ(dav->remove(ann, second), WriteResult::Gone);
    EXPECT_EQ(dav->remove(ann, {}), WriteResult::Gone);
    EXPECT_EQ(dav->listEtags(book).size(), 1);
}

TEST_F(DavClientTest, SyncCollectionTellsChangesAndRemovalsSinceItsToken) {
    auto dav = client();
    QByteArray annTag, bobTag;
    ASSERT_EQ(dav->put(member("ann.vcf"), card("ann", "Ann"), {}, &annTag), WriteResult::Done);
    ASSERT_EQ(dav->put(member("bob.vcf"), card("bob", "Bob"), {}, &bobTag), WriteResult::Done);

    const SyncCollectionResult all = dav->syncCollection(book, QString());
    EXPECT_FALSE(all.token.isEmpty());
    ASSERT_EQ(all.changes.size(), 2);
    for (const ResourceState& s : all.changes)
        EXPECT_FALSE(s.removed || s.etag.isEmpty());

    // Nothing changed: one request, no changes, the same token.
    const int before = dav->requestCount();
    const SyncCollectionResult none = dav->syncCollection(book, all.token);
    EXPECT_EQ(dav->requestCount(), before + 1);
    EXPECT_TRUE(none.changes.isEmpty());
    EXPECT_EQ(none.token, all.token);

    QByteArray annNew;
    ASSERT_EQ(dav->put(member("ann.vcf"), card("ann", "Ann Smith"), annTag, &annNew), WriteResult::Done);
    ASSERT_EQ(dav->remove(member("bob.vcf"), bobTag), WriteResult::Done);
    const SyncCollectionResult later = dav->syncCollection(book, all.token);
    EXPECT_NE(later.token, all.token);
    ASSERT_EQ(later.changes.size(), 2);
    for (const ResourceState& s : later.changes) {
        if (s.href == QLatin1String("/alice/contacts/ann.vcf")) {
            EXPECT_FALSE(s.removed);
            EXPECT_EQ(s.etag, annNew);
        } else {
            EXPECT_EQ(s.href, QStringLiteral("/alice/contacts/bob.vcf"));
            EXPECT_TRUE(s.removed);
            EXPECT_TRUE(s.etag.isEmpty());
        }
    }

    EXPECT_DAV_ERROR(dav->syncCollection(book, QStringLiteral("not a token")), InvalidSyncToken);
    EXPECT_DAV_ERROR(
        dav->syncCollection(book, QStringLiteral("http://radicale.org/ns/sync/") + QString(64, '0')),
        InvalidSyncToken);
}

TEST_F(DavClientTest, MultigetFetchesInBatchesAndLeavesOutWhatIsGone) {
    auto dav = client();
    QStringList hrefs;
    QList<QPair<QString, QByteArray>> files;
    for (int i = 0; i < 250; ++i) {
        const QString name = QStringLiteral("card %1.vcf").arg(i); // a blank in the name
        files.append({name, card(QString::number(i), QStringLiteral("Person %1").arg(i))});
        hrefs << member(name).path(QUrl::FullyEncoded);
    }
    ASSERT_TRUE(server.storeCards(QStringLiteral("contacts"), files));
    hrefs << QStringLiteral("/alice/contacts/never-there.vcf");

    const int before = dav->requestCount();
    const QList<Resource> cards = dav->multiget(book, hrefs);
    EXPECT_EQ(dav->requestCount(), before + 3);
    ASSERT_EQ(cards.size(), 250);
    QSet<QString> seen;
    for (const Resource& c : cards) {
        // Each card comes back under the href that was asked for.
        const int i = hrefs.indexOf(c.href);
        ASSERT_GE(i, 0) << c.href.toStdString();
        EXPECT_TRUE(c.vcard.contains(QStringLiteral("FN:Person %1").arg(i).toUtf8()));
        EXPECT_FALSE(c.etag.isEmpty());
        seen.insert(c.href);
    }
    EXPECT_EQ(seen.size(), 250);
}

TEST_F(DavClientTest, RefusedCredentialsAndForeignBooks) {
    DavClient wrong(server.url(), server.user(), QStringLiteral("wrong"));
    EXPECT_DAV_ERROR(wrong.discover(), AuthRefused);
    EXPECT_DAV_ERROR(wrong.listEtags(book), AuthRefused);

    // Bob is known, but the book is Alice's.
    DavClient bob(server.url(), QStringLiteral("bob"), QStringLiteral("builder"));
    EXPECT_DAV_ERROR(bob.listEtags(book), AuthRefused);
}

TEST_F(DavClientTest, ConnectionsThatFail) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_DAV_ERROR(client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))->discover(), Unreachable);

    // An answer cut half-way through, and a request whose answer never comes.
    // The server compresses its answers: a note that does not shrink keeps this one long.
    QByteArray noise;
    for (int i = 0; i < 500; ++i)
        noise += QByteArray::number(quint32(i) * 2654435761u, 36);
    ASSERT_EQ(client()->put(member("big.vcf"), card("big", QString::fromLatin1(noise)), {}, nullptr),
              WriteResult::Done);
    fixture::CuttingProxy cutAnswer(QStringLiteral("127.0.0.1"), server.port());
    cutAnswer.cutAfterAnswerBytes(1000);
    const QUrl viaProxy = cutAnswer.url().resolved(QUrl(book.path()));
    EXPECT_DAV_ERROR(client(cutAnswer.url())->multiget(viaProxy, {QStringLiteral("/alice/contacts/big.vcf")}),
                     Unreachable);
    EXPECT_EQ(cutAnswer.cuts(), 1) << cutAnswer.requests();

    fixture::CuttingProxy cutRequest(QStringLiteral("127.0.0.1"), server.port());
    cutRequest.cutAfterRequests(1);
    EXPECT_DAV_ERROR(client(cutRequest.url())->listEtags(cutRequest.url().resolved(QUrl(book.path()))),
                     Unreachable);

    // Nothing cut: the proxy itself passes requests on unchanged.
    fixture::CuttingProxy clean(QStringLiteral("127.0.0.1"), server.port());
    EXPECT_EQ(client(clean.url())->listEtags(clean.url().resolved(QUrl(book.path()))).size(), 1);

    // https to a server that speaks plain http.
    EXPECT_DAV_ERROR(client(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())))->discover(),
                     Tls);
}

TEST(DavClientWaitTest, SilentServerTimesOutAndCancelStopsTheWait) {
    QTcpServer silent; // takes connections and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));

    DavClient slow(url, QStringLiteral("alice"), QStringLiteral("secret"));
    slow.setTimeout(300);
    QElapsedTimer clock;
    clock.start();
    EXPECT_DAV_ERROR(slow.listEtags(url), Unreachable);
    EXPECT_LT(clock.elapsed(), 5000);

    std::atomic_bool cancel{false};
    DavClient cancelled(url, QStringLiteral("alice"), QStringLiteral("secret"));
    cancelled.setCancelFlag(&cancel);
    QTimer::singleShot(200, [&cancel] { cancel = true; });
    clock.restart();
    EXPECT_DAV_ERROR(cancelled.listEtags(url), Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    // With the flag up, nothing more is sent.
    const int sent = cancelled.requestCount();
    EXPECT_DAV_ERROR(cancelled.discover(), Cancelled);
    EXPECT_EQ(cancelled.requestCount(), sent);
}

TEST(DavClientTlsTest, ACertificateNobodySignedIsRefused) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "Qt has no TLS backend here";
    QSslServer tls;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(QByteArray(kSelfSignedCertificate)));
    config.setPrivateKey(QSslKey(QByteArray(kSelfSignedKey), QSsl::Ec));
    tls.setSslConfiguration(config);
    ASSERT_TRUE(tls.listen(QHostAddress::LocalHost, 0));

    DavClient dav(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(tls.serverPort())),
                  QStringLiteral("alice"), QStringLiteral("secret"));
    const std::optional<DavError> error = errorOf([&] { dav.discover(); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), DavError::Tls);
    EXPECT_TRUE(error->message().contains(QLatin1String("self-signed"))) << error->message().toStdString();
}

// Servers choose their own prefixes, or none; only the namespaces count.
TEST(DavXmlTest, ReadsMultistatusByNamespaceWhateverThePrefixes) {
    const QByteArray body = R"(<?xml version="1.0"?>
<x:multistatus xmlns:x="DAV:" xmlns:y="urn:ietf:params:xml:ns:carddav" xmlns:z="http://other/">
 <x:response><x:href>/a/book/</x:href>
  <x:propstat><x:prop><x:resourcetype><x:collection/><y:addressbook/></x:resourcetype>
   <x:displayname> Friends &amp; Family </x:displayname>
   <x:supported-report-set><x:supported-report><x:report><x:sync-collection/></x:report></x:supported-report></x:supported-report-set>
  </x:prop><x:status>HTTP/1.1 200 OK</x:status></x:propstat>
  <x:propstat><x:prop><y:addressbook-description/></x:prop><x:status>HTTP/1.1 404 Not Found</x:status></x:propstat>
 </x:response>
 <response xmlns="DAV:"><href>/a/book/c%201.vcf</href><propstat><prop><getetag>"e1"</getetag>
  <address-data xmlns="urn:ietf:params:xml:ns:carddav"><![CDATA[BEGIN:VCARD
FN:A <b>
END:VCARD
]]></address-data><z:getetag>"wrong"</z:getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>
 <x:response><x:href>/a/book/gone.vcf</x:href><x:status>HTTP/1.1 404 Not Found</x:status></x:response>
 <x:sync-token>tok-2</x:sync-token>
</x:multistatus>)";
    carddav::davxml::MultiStatus ms;
    QString error;
    ASSERT_TRUE(carddav::davxml::readMultiStatus(body, &ms, &error)) << error.toStdString();
    ASSERT_EQ(ms.responses.size(), 3);
    EXPECT_EQ(ms.syncToken, QStringLiteral("tok-2"));
    const auto& book = ms.responses[0];
    EXPECT_TRUE(book.collection && book.addressBook && book.syncCollection);
    EXPECT_EQ(book.displayName, QStringLiteral("Friends & Family"));
    EXPECT_TRUE(book.description.isEmpty());
    const auto& card = ms.responses[1];
    EXPECT_EQ(card.href, QStringLiteral("/a/book/c%201.vcf"));
    EXPECT_EQ(card.etag, QByteArray("\"e1\""));
    EXPECT_EQ(card.addressData, QByteArray("BEGIN:VCARD\nFN:A <b>\nEND:VCARD\n"));
    EXPECT_EQ(ms.responses[2].status, 404);
    EXPECT_FALSE(ms.responses[2].hasEtag);

    // Not a multistatus, or not well-formed: refused with a reason.
    for (const QByteArray& bad :
         {QByteArray("<html>busy</html>"), QByteArray("<d:multistatus xmlns:d=\"DAV:\"><d:response>"),
          QByteArray("<multistatus>no namespace</multistatus>"), QByteArray()}) {
        EXPECT_FALSE(carddav::davxml::readMultiStatus(bad, &ms, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(
        carddav::davxml::readErrorConditions("<D:error xmlns:D=\"DAV:\"><D:valid-sync-token/></D:error>"),
        QStringList{QStringLiteral("valid-sync-token")});
}
