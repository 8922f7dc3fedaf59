// Screen-level services drawn straight onto the screen: the busy animation in a thread of its
// own, the sand clock stepped by its caller, a deadline timer, six thin progress bars, one saved
// screen rectangle, the zoom frame, the rubber-band frame, the point-near-line test, the reset
// of a sheet button and a small sheet that shows a picture with one button.
#pragma once

// Busy animation: 84 x 84 pixels with the top-left corner at (x, y); a negative x or y centres it.
// Runs in a thread until Env_BusyStop, which ends the thread and waits for it.
void Env_BusyStart(int x, int y);
void Env_BusyStop();
// The thread of the animation (started by Env_BusyStart).
void Env_BusyThread(void* arg);
int Env_BusyRunning();  // 1 while the animation runs

void Env_Sandclock_Init(int x, int y, int backColour);
void Env_Sandclock_Step();

void Env_TimerStart(double seconds);
int Env_TimerElapsed();  // 1 when the time set by Env_TimerStart has run out, else 0

// Progress bars: slot 0 … 5, -1 when all are used.
int Env_ProgressBar_Open(int x, int y, int length, int boxed);
void Env_ProgressBar_Set(int bar, double fraction);
void Env_ProgressBar_SetDelay(int bar, double seconds);
void Env_ProgressBar_Close(int bar);
int Env_ProgressBar_Length(int bar);  // drawn length in pixels (-1 for a free slot)

void Env_SaveRect(int x0, int y0, int x1, int y1);
void Env_RestoreRect();

void Env_SetZoomSteps(int steps, int pauseMs);
void Env_ZoomFrame(int fx0, int fy0, int fx1, int fy1, int tx0, int ty0, int tx1, int ty1);
void Env_DragFrame(int x, int y, int* outX, int* outY);

// 1 when the point lies within 3 pixels of the segment (0 for a segment of length 0).
int Env_PointNearLine(int x1, int y1, int x2, int y2, int px, int py);
void Env_ResetButton(int button, int snap, const char* comment);
void Env_ShowPicture(const char* title, const char* picture, int width, int height);

// Stops a running animation and returns every setting to its start (for tests).
void Env_ScreenResetState();
