#include "CertificateTrust.h"

#include "Settings.h"
#include "Vireon36BErrorTable.h"
#include "WinHttpDriver.h"

#include <QCryptographicHash>
#include <QSslKey>

namespace {

// Errors that only say the peer's certificate was signed by no authority we know: what a pin or a
// listed certificate stands in for. Dates, signatures, purpose and revocation are never passed over.
bool isChainError(QSslError::SslError error)
{
    switch (error) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return true;
    default:
        return false;
    }
}

QByteArray digestOf(const QSslCertificate& certificate, bool key)
{
    if (!key)
        return certificate.digest(QCryptographicHash::Sha256);
    const QByteArray der = certificate.publicKey().toDer();
    return der.isEmpty() ? QByteArray() : QCryptographicHash::hash(der, QCryptographicHash::Sha256);
}

} // namespace

CertificateTrust CertificateTrust::FromSettings()
{
    CertificateTrust trust;
    const QVariantMap pins = platform::readSettingsKey(kPinsKey, platform::Hive::LocalMachine);
    for (auto it = pins.cbegin(); it != pins.cend(); ++it)
        trust.AddPin(it.key(), it.value().toString());
    const QString listed = platform::readSetting(WinHttpDriver::kSettingsKey, "TrustedCertificates", {},
                                                 platform::Hive::LocalMachine)
                               .toString();
    if (!listed.isEmpty()) {
        const QList<QSslCertificate> certificates =
            QSslCertificate::fromPath(listed, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        if (certificates.isEmpty())
            WriteDriverLog("WinHttpDriver:InitializeDriver()", "No certificate read from TrustedCertificates: ",
                           listed.toStdString(), "END");
        trust.AddListed(certificates);
    }
    return trust;
}

void CertificateTrust::AddPin(const QString& host, const QString& fingerprints)
{
    QList<QByteArray>& digests = m_pins[host.trimmed().toLower()];
    for (QString text : fingerprints.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        text.remove(QLatin1Char(':')).remove(QLatin1Char(' '));
        const QByteArray digest = QByteArray::fromHex(text.toLatin1());
        // A text that is not 32 bytes of hexadecimal could match nothing; it is told, not guessed at.
        if (digest.size() != 32 || digest.toHex() != text.toLower().toLatin1()) {
            WriteDriverLog("WinHttpDriver:InitializeDriver()", "Pin of ", host.toStdString(),
                           " is not a SHA-256 fingerprint: ", text.toStdString(), "END");
            continue;
        }
        digests.append(digest);
    }
}

void CertificateTrust::AddListed(const QList<QSslCertificate>& certificates)
{
    m_listed += certificates;
}

QString CertificateTrust::Fingerprint(const QSslCertificate& certificate, bool key)
{
    return QString::fromLatin1(digestOf(certificate, key).toHex(':').toUpper());
}

QString CertificateTrust::Refusal(const QString& host, const QSslCertificate& peer, const QList<QSslError>& errors) const
{
    bool pinned = false;
    if (!peer.isNull()) {
        const QList<QByteArray> digests = m_pins.value(host.toLower());
        pinned = digests.contains(digestOf(peer, false)) || digests.contains(digestOf(peer, true));
    }
    const bool listed = !peer.isNull() && m_listed.contains(peer);
    QStringList failed;
    for (const QSslError& e : errors) {
        const bool aboutPeer = e.certificate() == peer;
        const bool passed = aboutPeer && (pinned || listed) &&
                            (isChainError(e.error()) || (pinned && e.error() == QSslError::HostNameMismatch));
        if (!passed && !failed.contains(e.errorString()))
            failed << e.errorString();
    }
    if (failed.isEmpty())
        return {};
    QString text = QStringLiteral("The certificate of %1 was refused: %2.").arg(host, failed.join(QStringLiteral("; ")));
    if (!peer.isNull())
        text += QStringLiteral(" SHA-256 fingerprint of the certificate: %1; of its key: %2")
                    .arg(Fingerprint(peer), Fingerprint(peer, true));
    return text;
}
