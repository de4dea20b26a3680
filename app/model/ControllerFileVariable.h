#pragma once
// One file variable of one controller in the project database, decoded with the catalogue layout of
// the controller's type, fields read and written by name, stored again on request. An image that
// cannot be read or decoded is not loaded: every read fails and leaves the caller's value, so a
// caller starts from what an empty image means to it, never from what an earlier image held.
#include "CNVUtility.h"
#include "ProjectRecords.h"

#include <QString>
#include <cstdint>

class CCorvexProjectDatabase;

class ControllerFileVariable {
public:
    ControllerFileVariable(CCorvexProjectDatabase& db, const ControllerData& controller, const QString& name);
    ControllerFileVariable(const ControllerFileVariable&) = delete;
    ControllerFileVariable& operator=(const ControllerFileVariable&) = delete;

    bool Loaded() const { return m_loaded; }

    bool GetText(const QString& field, QString& text);
    bool SetText(const QString& field, const QString& text);
    bool GetByte(const QString& field, std::uint8_t& value);
    bool SetByte(const QString& field, std::uint8_t value);
    bool GetWord(const QString& field, unsigned short& value);
    bool SetWord(const QString& field, unsigned short value);
    bool GetBits(const QString& field, short& value);
    bool SetBits(const QString& field, short value);
    // Bit 7 of a node-reference byte set to bit, bits 0 to 6 kept.
    bool SetDomainBit(const QString& field, std::uint8_t bit);

    // Stores the image as it is now; true when the database took it.
    bool Store();

private:
    CCorvexProjectDatabase& m_db;
    ControllerData m_controller;
    QString m_name;
    CNVUtility m_codec;
    bool m_loaded = false;
};
