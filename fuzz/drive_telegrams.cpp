// What a frequency converter sends on the drive program's line: the bytes go through the framing
// (DLE doubling, continued blocks, check bytes, acknowledgements) one at a time, and every telegram
// they make is taken as a read reply, a data telegram of the monitoring or a request, against an
// open read and a monitoring definition that the input's first bytes choose.
#include "RotavelState.h"
#include "SUSERIAL.h"

#include <QCoreApplication>

#include <cstdint>

using namespace rotavel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    State& s = state();
    s.ReceiverState = 1;
    s.FirstBlockExpected = true;
    s.BlockContinues = false;
    s.LastContinuationBlock = false;
    s.ContinuationText.clear();
    s.ContinuationLength = 0;
    s.ReadRequest = {};
    s.ReadRequest.ReplyStatus = True;
    s.OpenRead.active = data[0] & 1;
    s.OpenRead.service = std::int16_t(data[1] % 48);
    if (data[0] & 2)
        s.OpenRead.index = std::int16_t(data[2] | data[3] << 8);
    else
        s.OpenRead.index.reset();
    s.CurrentService = s.OpenRead.service;
    s.MonitorDefinition = {};
    s.MonitorDefinition.ItemCount = std::int16_t(data[4] % 32);
    s.MonitorDefinition.RequestNumber = std::int16_t(data[5]);
    s.MonitorRequestNumber = std::int16_t(data[5]);
    for (int i = 0; i < s.MonitorDefinition.ItemCount; ++i)
        s.MonitorDefinition.Items[size_t(i)] = std::int16_t(0x2000 + i);
    for (size_t i = 6; i < size; ++i)
        SUSERIAL::ReceiveCharacter(char(data[i]));
    return 0;
}
