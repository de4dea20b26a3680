/*
 * Owns the nine parts and the images, and supplies them to the base class's steps through Part()
 * and Images().
 */
#include "CPlantCore.h"

#include "MessageBox.h"
#include "SheetPages.h"

#include <iterator>

namespace vn36c {

// The parts receive this object while it is still being built. The base with its shared tables and
// m_images are complete by then, but parts declared later are not.
CPlantCore::CPlantCore(CVN36CContext& context)
    : CPlantConfiguration(context), m_images(context.m_CurrentController), m_analogInputs(*this),
      m_analogOutputs(*this), m_digitalInputs(*this), m_digitalOutputs(*this), m_setpoints(*this),
      m_mathFunctions(*this), m_startStopLoops(*this), m_flexLoops(*this), m_logicLoops(*this)
{
}

CPlantCore::~CPlantCore()
{
    // The tables point into the parts, which go first.
    Context().Tables().Clear();
}

CPlantPart* CPlantCore::Part(int pageIndex)
{
    // The position in this array is the page index, so its order must match the page constants;
    // the assertion below checks only the count.
    CPlantPart* const parts[] = {&m_analogInputs,   &m_analogOutputs,  &m_digitalInputs,
                                 &m_digitalOutputs, &m_setpoints,      &m_mathFunctions,
                                 &m_startStopLoops, &m_flexLoops,      &m_logicLoops};
    static_assert(std::size(parts) == page::Count);
    return pageIndex >= 0 && pageIndex < page::Count ? parts[pageIndex] : nullptr;
}

bool CPlantCore::Store()
{
    const pluginkit::StoreSteps steps{{[this] { return WriteParts() != 0; }, [this] { return WriteShared() != 0; }},
                                      {}};
    QString error;
    const bool stored = m_images.Store({}, steps, &error);
    // A store that fails without an error text shows no box here.
    if (!stored && !error.isEmpty())
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
    return stored;
}

} // namespace vn36c
