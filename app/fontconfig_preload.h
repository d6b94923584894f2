#pragma once

#include <thread>

namespace app {

// Starts fontconfig on another thread while Qt connects to the display: reading its XML
// configuration and its font cache is the dearest single step before the window's first frame,
// and Qt's start-up does not touch fontconfig. wait() returns when it is done; called before the
// first font is asked for, Qt's font database then finds fontconfig ready. It calls Qt's own
// fontconfig library, so the program builds without fontconfig's headers.
class FontconfigPreload {
  public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

    void wait();

  private:
    std::thread thread_;
};

}  // namespace app
