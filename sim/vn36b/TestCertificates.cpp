#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

#include <mutex>

namespace vn36bsim {

namespace {
QString lastError;
const QStringList kKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
const QString kLocalNames = "DNS:localhost,IP:127.0.0.1";
} // namespace

const TestCertificates* TestCertificates::Get()
{
    static std::once_flag once;
    static std::unique_ptr<TestCertificates> made;
    std::call_once(once, [] {
        std::unique_ptr<TestCertificates> c(new TestCertificates);
        if (c->make())
            made = std::move(c);
    });
    return made.get();
}

QString TestCertificates::error()
{
    return lastError;
}

bool TestCertificates::run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        lastError = "openssl " + arguments.join(' ') + ": " + QString::fromLocal8Bit(openssl.readAll()) +
                    openssl.errorString();
        return false;
    }
    return true;
}

bool TestCertificates::makeCa(const QString& name)
{
    return run(QStringList{"req", "-x509"} + kKey +
               QStringList{"-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj",
                           "/CN=Lumetra test " + name, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                           "keyUsage=critical,keyCertSign,cRLSign"});
}

bool TestCertificates::makeLeaf(const QString& name, const QString& ca, const QString& altNames)
{
    QFile ext(m_dir.filePath(name + ".ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write(("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=" + altNames + "\n").toLatin1());
    ext.close();
    return run(QStringList{"req"} + kKey +
               QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name}) &&
           run({"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key", "-CAcreateserial",
                "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext"});
}

bool TestCertificates::make()
{
    if (!m_dir.isValid())
        return false;
    return makeCa("ca") && makeLeaf("server", "ca", kLocalNames) && makeCa("unknownca") &&
           makeLeaf("unknown", "unknownca", kLocalNames) && makeLeaf("other", "ca", "DNS:other.example") &&
           run(QStringList{"req", "-x509"} + kKey +
               QStringList{"-keyout", "self.key", "-out", "self.pem", "-days", "2", "-subj", "/CN=localhost",
                           "-addext", "subjectAltName=" + kLocalNames}) &&
           makeLeaf("byself", "self", kLocalNames);
}

} // namespace vn36bsim
