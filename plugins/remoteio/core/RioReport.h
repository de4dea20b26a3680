#pragma once
// The module's section of the project documentation: the header lines written straight into the
// file, then the Inputs, Outputs and Deltas sections from the project's images.
#include "RioContext.h"

#include <cstdio>
#include <memory>

namespace platform {
class CReportWriter;
}

namespace remoteio {

class CRioDocumentWriter {
public:
    CRioDocumentWriter(FILE* report, const ControllerData& module, int units);
    ~CRioDocumentWriter();
    CRioDocumentWriter(const CRioDocumentWriter&) = delete;
    CRioDocumentWriter& operator=(const CRioDocumentWriter&) = delete;

    void WriteInputSection();
    void WriteOutputSection();
    void WriteDeltaSection();

private:
    std::unique_ptr<platform::CReportWriter> m_writer;
    ControllerData m_module;
    int m_units;
};

void DocumentController(CRioContext& context, FILE* report);

} // namespace remoteio
