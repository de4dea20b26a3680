/*
 * Completes a store of the configuration with the data that belongs to no single part.
 * RebuildUserAttributeTable supplies the steps that clear, fill and close the attribute table, and
 * StoreUserAttributes runs them between loading the table and storing it, so a refused step leaves
 * the table unstored. WriteSendTimes puts times into the caller's image set, while
 * AddMissingWholeFileImages works on the project through the global database pointers.
 */
#include "SheetStore.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CImageSet.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "SheetPages.h"
#include "StoreScope.h"
#include "VN36C.h"
#include "VN36CStrings.h"

#include <algorithm>

namespace vn36c {

namespace {

constexpr int kTableType = 1;

std::uint16_t Tenths(int seconds)
{
    // The clamp comes before the multiplication so that the result fits 16 bits: 6553 gives 65530,
    // while 6554 would give 65540 and wrap to 4. A negative time becomes 0.
    return std::uint16_t(std::clamp(seconds, 0, 6553) * 10);
}

} // namespace

int AddMissingWholeFileImages(const ControllerData& controller)
{
    // Both databases are needed: the generic one lists the variables of a file, the project shows
    // which are stored.
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return 0;
    int added = 0;
    for (const models::WholeFile& file : models::Of(controller.Controller_Type).wholeFiles) {
        int fileIndex = file.fileIndex;
        QStringList names;
        m_pDLLGenDbsPtr->GetFVsForFileIndexXInSortedOrderOfByteOffset(std::uint8_t(controller.Controller_Type),
                                                                     fileIndex, names);
        for (const QString& name : names) {
            if (pluginkit::CConfigImage::FV(controller, name).IsStored())
                continue;
            // Counts a variable only if it reads as stored after HeldFV, so one that could not be
            // added does not raise the total.
            added += pluginkit::CConfigImage::HeldFV(controller, name).IsStored() ? 1 : 0;
        }
    }
    return added;
}

bool RebuildUserAttributeTable(const ControllerData& controller, const std::vector<AttributeWriterAt>& writers)
{
    return StoreUserAttributes(controller, LoadString(IDS_STORING_ATTRIBUTE_TABLE),
                               [&](nametables::UserAttributeTable& table) {
                                   // Clearing has to precede the writers, or it would wipe the
                                   // entries they have just filled.
                                   for (const EntryRange& range : ClearedAttributeEntries())
                                       for (int entry = range.first; entry <= range.last; ++entry)
                                           table.ClearEntry(entry, true);
                                   for (const AttributeWriterAt& writer : writers) {
                                       // A fresh copy for each writer: how far one moves the
                                       // number on has no effect on where the following one
                                       // starts.
                                       int next = writer.firstEntry;
                                       if (writer.write)
                                           writer.write(next, table);
                                   }
                                   // The entry the header counts last is never written: what a
                                   // restored or uploaded table held there is blanked, so the device
                                   // reads no point at it.
                                   if (const pointrecords::Layout* layout =
                                           pointrecords::AttributeLayout(controller.Controller_Type)) {
                                       pointrecords::CodecImage image(table.Codec());
                                       pointrecords::Write(image, *layout, models::vn36c::kAttributeEntries,
                                                           pointrecords::PointRecord{}, 0,
                                                           pointrecords::SnvtFields::AsGiven);
                                   }
                                   // The header's result decides the outcome: false makes
                                   // StoreUserAttributes refuse the store although the entries are
                                   // already filled in.
                                   return table.SetHeader(kTableType, models::vn36c::kAttributeEntries);
                               });
}

bool StoreUserAttributes(const ControllerData& controller, const QString& what,
                         const std::function<bool(nametables::UserAttributeTable& table)>& write)
{
    // Having no project counts as success, and the write callback is then not called.
    if (!m_pDLLProjDbsPtr)
        return true;
    nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, controller);
    if (!table.Loaded())
        return pluginkit::RefuseStore(what, LoadString(IDS_NO_ATTRIBUTE_TABLE).arg(controller.Controller_Name));
    if (!write(table))
        return pluginkit::RefuseStore(what, LoadString(IDS_ATTRIBUTE_ENTRY_REFUSED).arg(controller.Controller_Name));
    return table.Store();
}

void WriteSendTimes(pluginkit::CImageSet& images, int refreshTime, int failureDetectTime)
{
    // The receive time comes from the failure-detect time and both send times from the refresh
    // time. The two parameters are plain ints, so swapped arguments would compile unnoticed. A
    // refresh time of 60 is stored as 600.
    images.Image("nciTdxRcvT").SetWord(QStringLiteral("TdxObjRcvT"), Tenths(failureDetectTime));
    images.Image("nciTdxSendT").SetWord(QStringLiteral("TdxObjSendT"), Tenths(refreshTime));
    images.Image("nciNodeSendT").SetWord(QStringLiteral("NodeObjSendT"), Tenths(refreshTime));
}

} // namespace vn36c
