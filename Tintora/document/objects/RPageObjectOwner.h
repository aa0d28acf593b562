#pragma once

namespace Tintora {

class RGVXFile;

// What page objects belong to: a page or a library.
class RPageObjectOwner {
public:
    virtual ~RPageObjectOwner() = default;

    // The archive that holds the objects' resources.
    virtual RGVXFile* GetFile() = 0;
    virtual bool IsPage() const = 0;
};

}  // namespace Tintora
