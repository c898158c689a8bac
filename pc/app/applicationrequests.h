#pragma once

class ApplicationService;
class MainWindow;

// Serves the desktop's requests with the window: Activate and Open raise it, the look-up
// action raises it and looks the text up (with no text, the reader's selection).
void serveApplicationRequests(ApplicationService *service, MainWindow *window);
