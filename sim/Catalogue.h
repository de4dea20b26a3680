#pragma once
// The NV table of a controller type as its catalogue file describes it.
#include "proto/Network.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lonsim {

struct CatalogueNv {
    std::uint16_t index = 0;
    std::string name;
    std::uint8_t size = 0;
    bool output = false;
    lonproto::Bytes value; // the catalogue's default, zeros when it gives none
};

// The NVs of the type in index order; empty when the type has no catalogue file (or it cannot be read).
std::vector<CatalogueNv> catalogueNvs(int type);

// The file indexes the type's file variables of a class stand in (1 moved by file transfer, 2 a
// memory file), ascending; empty when it has none.
std::vector<int> catalogueFileIndexes(int type, int fvClass);

// Where a field of an NV or file variable lies: byte offset, lowest bit and width of a bit field
// (width 0 for a whole byte or word).
struct CatalogueField {
    int byteOffset = 0;
    int bitOffset = 0;
    int size = 0;
};
std::optional<CatalogueField> catalogueField(int type, const std::string& nvName, const std::string& fieldName);

// Where a file variable of the type lies in its file.
struct CatalogueFileVariable {
    int fileIndex = 0;
    int offset = 0;
    int length = 0;
};
std::optional<CatalogueFileVariable> catalogueFileVariable(int type, const std::string& name);

// A file of the type as a new device holds it: zeros of that size with each of its file variables'
// catalogue default at the variable's place (what lies past the size is left out).
lonproto::Bytes catalogueFileContent(int type, int fileIndex, std::size_t size);

using CatalogueSource = std::function<std::vector<CatalogueNv>(int type)>;

} // namespace lonsim
