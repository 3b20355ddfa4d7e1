// What the transmit side shows the operator: the raw-line display of the
// active window, the wait cursor during TNC sequences and the alert box.
// The shell implements it; tests record it.
#pragma once

#include <string_view>

namespace korvane {

// The raw-line display kind of text written to a TNC.
inline constexpr int kRawLineWritten = 0;

class TransmitFeedback {
 public:
  virtual ~TransmitFeedback() = default;
  // Offers a line written to a TNC to the active window's raw-line display.
  virtual void OfferRawLine(std::string_view /*text*/, int /*kind*/) {}
  virtual void ShowWaitCursor() {}
  virtual void RestoreCursor() {}
  // The alert box ("Korvane Alert").
  virtual void Alert(std::string_view /*text*/) {}
};

class NullTransmitFeedback final : public TransmitFeedback {};

// Shows the wait cursor for the lifetime of the guard.
class WaitCursor {
 public:
  explicit WaitCursor(TransmitFeedback& feedback) : feedback_(feedback) { feedback_.ShowWaitCursor(); }
  ~WaitCursor() { feedback_.RestoreCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  TransmitFeedback& feedback_;
};

}  // namespace korvane
