#include "qt/qt_text.hpp"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>

namespace korvane {

QString TextFromBytes(std::string_view bytes) {
  const QByteArrayView raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Stateless: a character cut off at the end is an error, not a pending
  // state; a leading byte-order mark stays a character like any other.
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = utf8.decode(raw);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(raw);
}

std::string BytesFromText(const QString& text, std::size_t maxBytes) {
  const QByteArray utf8 = text.toUtf8();
  std::size_t size = static_cast<std::size_t>(utf8.size());
  if (size > maxBytes) {
    size = maxBytes;
    // Back to the first byte of the character the cut falls in (the bytes
    // after the first of a character are 10xxxxxx).
    while (size > 0 && (static_cast<unsigned char>(utf8[static_cast<qsizetype>(size)]) & 0xC0) == 0x80) --size;
  }
  return std::string(utf8.constData(), size);
}

}  // namespace korvane
