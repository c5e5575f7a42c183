// Drives Helixar's RESET and RUN through the X server's test extension, as
// fast as the server takes the events, and reads what RUN looks like.
//   nesting_clicks WINDOW FRAME-LEFT FRAME-TOP storm PAIRS
//       clicks RESET then RUN, PAIRS times;
//   nesting_clicks WINDOW FRAME-LEFT FRAME-TOP run-enabled
//       exits 0 when RUN's caption shows as enabled (dark text), 1 when greyed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The designed places of the two buttons inside the frame, in pixels.
struct Box {
    int left, top, width, height;
};
constexpr Box kReset{552, 16, 113, 33};
constexpr Box kRun{552, 48, 113, 33};

struct Target {
    Display* display;
    Window window;
    int frameLeft, frameTop;

    void click(const Box& b) const {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display),
                              frameLeft + b.left + b.width / 2, frameTop + b.top + b.height / 2, &x, &y,
                              &child);
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        // Waits until the server has taken the events, not until Helixar has.
        XSync(display, False);
    }

    // Pixels of the caption's dark text inside the button's border.
    int darkPixels(const Box& b) const {
        XImage* image = XGetImage(display, window, frameLeft + b.left + 4, frameTop + b.top + 4,
                                  b.width - 8, b.height - 8, AllPlanes, ZPixmap);
        if (!image) return -1;
        int dark = 0;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
                if (r < 80 && g < 80 && bl < 80) ++dark;
            }
        XDestroyImage(image);
        return dark;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: nesting_clicks WINDOW FRAME-LEFT FRAME-TOP storm PAIRS | run-enabled\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "nesting_clicks: no display with the XTest extension\n");
        return 2;
    }
    const Target target{display, Window(std::strtoul(argv[1], nullptr, 0)), std::atoi(argv[2]),
                        std::atoi(argv[3])};
    int status = 0;
    if (std::strcmp(argv[4], "storm") == 0 && argc == 6) {
        const int pairs = std::atoi(argv[5]);
        for (int i = 0; i < pairs; ++i) {
            target.click(kReset);
            target.click(kRun);
        }
    } else if (std::strcmp(argv[4], "run-enabled") == 0) {
        const int dark = target.darkPixels(kRun);
        std::printf("RUN: %d dark caption pixels\n", dark);
        status = dark > 20 ? 0 : 1;
    } else {
        std::fprintf(stderr, "nesting_clicks: unknown command %s\n", argv[4]);
        status = 2;
    }
    XCloseDisplay(display);
    return status;
}
