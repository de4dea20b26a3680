#pragma once
// Site descriptions: one "device" line per device, followed by its "nv", "file", "memfile", "bytes"
// and "fault" lines. '#' starts a comment.
//
//   device AHU-1 type=1 neuron=010203040501 state=4 domain=123456 subnet=1 node=10
//   nv 5 nroPgmVer 6 000000000204
//   file 1 256
//   bytes 16 0102A0
//   memfile 0 25
//   fault refuse-close
//
// device keys: type (number), neuron (12 hex digits), program (16 hex digits or a text ID; default
// 9000000000000000 with the type in the last byte), state (number), domain (hex ID, 0 to 6 bytes,
// "-" for the zero-length domain), subnet, node, domain1/subnet1/node1 for the second entry; what a
// status query reports: counters (the five error counters "T,X,R,L,M"), resetcause, errorlog,
// version (firmware) and model (Neuron model number, default 0, also in its read-only structure, with
// minormodel 0 to 15); aliases (entries of its alias table, default 8); devicename (the text of its
// nciDeviceName NV, which its type's catalogue must give it); live (1: its sensors read as a running
// plant's, LiveReadings.h).
// nv INDEX NAME SIZE [HEX] [in|out]; file INDEX SIZE [HEX|defaults]; memfile INDEX SIZE [HEX|defaults]
// (without HEX the content is bytes 0, 1, 2, ...; "defaults" the catalogue's defaults of the file's
// variables, as a new device holds them); bytes OFFSET HEX writes into the file of the file line
// before it, so that a file's records can be given one a line.
// faults: no-answer, fail CODE|all, duplicate-discovery, drop-file-packet N, reorder-file-packets,
// refuse-close, refuse-file-position N (the first N positions refused), quiet-file-status (the file
// status answers a fetch and is never sent unasked), busy-in-use [HEX], silent-from N [COUNT] (the
// N-th request and all after go unanswered, or only COUNT requests from it, each with its retries),
// refuse CODE [FROM [INDEX]] (CODE from its FROM-th time on, only for that NV or table index; 128
// for NV updates), drive-keeps-reading (a drive's fault or counter reset command leaves the value: a
// VFD clears NV 5 on an update of NV 10 and NV 4 on NV 11, a TK VFD NV 37 on 11 and 36 on 12).
#include "Catalogue.h"
#include "Device.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lonsim {

// With a catalogue, each device starts from the NV table of its type; its nv lines then replace
// the entries of the same index or name and add the others.
std::optional<std::vector<std::unique_ptr<Device>>> parseSite(const std::string& text, std::string* error,
                                                              const CatalogueSource& catalogue = {});

} // namespace lonsim
