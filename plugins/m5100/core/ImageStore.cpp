/*
 * Stores one image, and refuses the store with its name and error when IsStored is false.
 */
#include "ImageStore.h"

#include "StoreScope.h"

namespace m5100 {

bool StoreImage(pluginkit::CConfigImage& image)
{
    if (image.Store())
        return true;
    return image.IsStored() ? false : pluginkit::RefuseStore(image.Name(), image.Error());
}

} // namespace m5100
