// Test-only: sets the size of the X screen of $DISPLAY, which Xvfb allows through RandR only
// for a mode that its one output has; a mode of the size asked for is made when there is none.
//   screen_size WIDTHxHEIGHT
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <string>

namespace {

// The output's mode of the size, made and added to the output when it has none.
RRMode ModeOfSize(Display* display, Window root, XRRScreenResources* resources, RROutput output,
                  unsigned width, unsigned height) {
  for (int i = 0; i < resources->nmode; ++i) {
    if (resources->modes[i].width == width && resources->modes[i].height == height) {
      XRRAddOutputMode(display, output, resources->modes[i].id);
      return resources->modes[i].id;
    }
  }
  const std::string name = std::to_string(width) + "x" + std::to_string(height);
  XRRModeInfo info{};
  info.width = width;
  info.height = height;
  info.name = const_cast<char*>(name.c_str());
  info.nameLength = static_cast<unsigned>(name.size());
  const RRMode mode = XRRCreateMode(display, root, &info);
  XRRAddOutputMode(display, output, mode);
  return mode;
}

}  // namespace

int main(int argc, char* argv[]) {
  unsigned width = 0;
  unsigned height = 0;
  if (argc != 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2) {
    std::fprintf(stderr, "usage: screen_size WIDTHxHEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "screen_size: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResources(display, root);
  if (resources == nullptr || resources->noutput < 1 || resources->ncrtc < 1) {
    std::fprintf(stderr, "screen_size: the screen has no output to resize\n");
    return 1;
  }
  RROutput output = resources->outputs[0];
  RRCrtc crtc = resources->crtcs[0];
  const RRMode mode = ModeOfSize(display, root, resources, output, width, height);

  // The screen cannot be smaller than its CRTC: off first, then the size, then on again.
  XGrabServer(display);
  XRRSetCrtcConfig(display, resources, crtc, CurrentTime, 0, 0, None, RR_Rotate_0, nullptr, 0);
  const int dpi = 96;
  XRRSetScreenSize(display, root, static_cast<int>(width), static_cast<int>(height),
                   static_cast<int>(width * 254 / (dpi * 10)),
                   static_cast<int>(height * 254 / (dpi * 10)));
  const Status status =
      XRRSetCrtcConfig(display, resources, crtc, CurrentTime, 0, 0, mode, RR_Rotate_0, &output, 1);
  XUngrabServer(display);
  XRRFreeScreenResources(resources);
  XCloseDisplay(display);
  if (status != RRSetConfigSuccess) {
    std::fprintf(stderr, "screen_size: the CRTC refused %ux%u\n", width, height);
    return 1;
  }
  return 0;
}
