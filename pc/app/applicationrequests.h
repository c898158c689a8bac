#pragma once

class ApplicationService;
class MainWindow;

// Serves the desktop's requests with the window: Activate and Open show and raise it, the
// look-up action raises it and looks the text up (with no text, the reader's selection), the
// pop-up action pops the text up and leaves the window as it is. Requests held since a start by
// the bus are served at once, so a window still hidden shows only if one of them needs it.
void serveApplicationRequests(ApplicationService *service, MainWindow *window);
