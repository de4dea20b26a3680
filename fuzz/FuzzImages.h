#pragma once
// A controller of the project (fuzz/FuzzProject.h) whose file-variable images and extension records
// hold what the input gives, as a project from a colleague or a backup may hold them: any length, any
// bytes, any text. Each run's changes (the input's and those of the code under test) are taken back
// at its end, so that every input meets the same project.
//
// Input: chunks of [what][length, 2 bytes][bytes]: what below 0xF0 picks one of the controller's file
// variables, whose image becomes the bytes as hex text (from 0x80 the bytes themselves as its text);
// from 0xF0 one of the record types given, whose text becomes the bytes as UTF-8.
#include "FuzzProject.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzzimages {

class HostileImages {
public:
    HostileImages(fuzzproject::FuzzProject& project, const ControllerData& controller, std::vector<short> records)
        : m_project(project), m_controller(controller), m_records(std::move(records))
    {
        QStringList values;
        m_project.db().GetConfigFVs(controller.Network_ID, std::uint8_t(controller.Subnet_ID),
                                    std::uint8_t(controller.Controller_ID), m_images, values);
        if (m_images.isEmpty())
            std::abort();
    }

    // The chunks into the project, inside a transaction that end() rolls back.
    void begin(const std::uint8_t* data, std::size_t size)
    {
        m_project.db().BeginTransaction();
        std::size_t at = 0;
        while (at + 3 <= size) {
            const std::uint8_t what = data[at];
            const std::size_t length = std::min<std::size_t>(std::size_t(data[at + 1]) << 8 | data[at + 2], size - at - 3);
            const QByteArray bytes(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
            at += 3 + length;
            if (what < 0xF0 || m_records.empty())
                m_project.storeImage(m_controller, m_images[what % m_images.size()], bytes, what < 0x80);
            else
                m_project.storeRecord(m_controller, m_records[(what - 0xF0) % m_records.size()], QString::fromUtf8(bytes));
        }
    }
    void end()
    {
        while (m_project.db().TransactionDepth() > 0)
            m_project.db().Rollback_Transaction();
    }

    // One run: the chunks in, the body handed a scratch file for a report, everything taken back.
    template <class Body> void run(const std::uint8_t* data, std::size_t size, Body&& body)
    {
        begin(data, size);
        FILE* report = std::tmpfile();
        body(report);
        if (report)
            std::fclose(report);
        end();
    }

    const QStringList& images() const { return m_images; }

private:
    fuzzproject::FuzzProject& m_project;
    ControllerData m_controller;
    std::vector<short> m_records;
    QStringList m_images;
};

} // namespace fuzzimages
