// The picture policy's walk of a file from the site: any bytes are refused or placed, with no
// read past their end, and the pixel data check ends.
#include <cstddef>
#include <cstdint>

#include "platform/ui/PictureDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace decoding = cvl::ui::pictureDecoding;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto header = decoding::readHeader(bytes)) {
        for (const QSize box : {QSize(100, 50), QSize(800, 800), header->size}) (void)decoding::cost(*header, box);
        (void)decoding::dataFits(*header);
    }
    return 0;
}
