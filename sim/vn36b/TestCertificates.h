#pragma once
// Certificates made for a test run by the openssl command in a temporary folder: a test CA with a
// certificate for localhost and 127.0.0.1, one of the same names from an unknown CA, one of the
// test CA for another host, a self-signed one for localhost and 127.0.0.1 (marked a CA, as
// "openssl req -x509" makes it) and one of the same names that the self-signed one signed.
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vn36bsim {

struct Identity {
    QString certificate; // PEM file
    QString key;         // PEM file
};

class TestCertificates {
public:
    // Made once per process; null when openssl failed (the reason is in error()).
    static const TestCertificates* Get();

    QString caFile() const { return m_dir.filePath("ca.pem"); }
    Identity server() const { return identity("server"); }
    Identity unknownCa() const { return identity("unknown"); }
    Identity otherHost() const { return identity("other"); }
    Identity selfSigned() const { return identity("self"); }
    Identity signedBySelf() const { return identity("byself"); }
    static QString error();

private:
    TestCertificates() = default;
    bool make();
    bool run(const QStringList& arguments);
    bool makeCa(const QString& name);
    bool makeLeaf(const QString& name, const QString& ca, const QString& altNames);
    Identity identity(const QString& name) const
    {
        return {m_dir.filePath(name + ".pem"), m_dir.filePath(name + ".key")};
    }

    QTemporaryDir m_dir;
};

} // namespace vn36bsim
