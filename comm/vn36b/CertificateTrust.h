#pragma once
// Which certificates a VN36B's HTTPS peer may present beyond those a trusted authority signed for
// its host name. Two sources, both read from the driver's settings key:
//  - "Pins": one value per host (its name as the connection names it, compared without regard to
//    case), holding the SHA-256 fingerprints of the device's certificate or of its public key
//    (hexadecimal, colons and blanks allowed; several separated by commas). A peer matching its
//    host's pin passes though self-signed or issued for another name.
//  - "TrustedCertificates": a PEM file of device certificates. A listed certificate is trusted as
//    itself, for the host names it carries, never as an authority that signs others.
// Validity dates are checked for every certificate, pinned or not.
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>

class CertificateTrust {
public:
    static constexpr const char* kPinsKey = "SOFTWARE\\Velmora Inc\\Trellan\\Comm\\VN36B\\Pins";

    // The pins and listed certificates of the settings; what cannot be read is written to the
    // driver log.
    static CertificateTrust FromSettings();

    void AddPin(const QString& host, const QString& fingerprints);
    void AddListed(const QList<QSslCertificate>& certificates);

    // Empty when the peer of host passes despite errors; else why not: the checks that failed and
    // the peer's fingerprint, for the driver log and the user.
    QString Refusal(const QString& host, const QSslCertificate& peer, const QList<QSslError>& errors) const;

    // The certificate's SHA-256 fingerprint as "AB:CD:..."; of its public key with key set.
    static QString Fingerprint(const QSslCertificate& certificate, bool key = false);

private:
    QHash<QString, QList<QByteArray>> m_pins; // lower-case host -> raw digests
    QList<QSslCertificate> m_listed;
};
