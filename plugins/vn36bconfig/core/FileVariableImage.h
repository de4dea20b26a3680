#pragma once
// One file variable of a controller in the project database, decoded by the catalogue layout of the
// controller's type: read once when made, fields read and written by name, stored back on request.
// A field that the layout lacks (or an image that could not be read) leaves the value as it was.
#include <QString>
#include <cstdint>
#include <memory>

class CNVUtility;

namespace vn36b {

class FileVariableImage {
public:
    FileVariableImage(int networkId, uint8_t subnetId, uint8_t controllerId, int controllerType, QString name);
    ~FileVariableImage();
    FileVariableImage(const FileVariableImage&) = delete;
    FileVariableImage& operator=(const FileVariableImage&) = delete;

    // Whether the project holds the file variable.
    bool IsRead() const { return m_read; }

    // Int: 8 bits, Long: 16, Double: 32, Float: 32-bit float; Char reads a byte field, Bits a bit field.
    void Get(const QString& field, uint8_t& value);
    void Get(const QString& field, uint16_t& value);
    void Get(const QString& field, uint32_t& value);
    void Get(const QString& field, float& value);
    void Get(const QString& field, QString& value);
    void GetChar(const QString& field, uint8_t& value);
    void GetBits(const QString& field, short& value);
    void Set(const QString& field, uint8_t value);
    void Set(const QString& field, uint16_t value);
    void Set(const QString& field, uint32_t value);
    void Set(const QString& field, float value);
    void Set(const QString& field, const QString& value);

    // Stores the image as it is now; 1 when the database took it.
    int Store();

private:
    int m_networkId;
    uint8_t m_subnetId;
    uint8_t m_controllerId;
    QString m_name;
    bool m_read = false;
    std::unique_ptr<CNVUtility> m_codec;
};

} // namespace vn36b
