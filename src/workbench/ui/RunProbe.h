// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rumbela {

class MDIForm1;

// For the workbench's benchmark only: with RUMBELA_PROBE naming a file, the
// program appends to it when the frame is first painted and, for every
// translation run, how long it took from start to end, the longest time the
// GUI thread went without turning its event loop, and how often the frame
// was painted meanwhile. The loop's turns are watched with a zero-interval
// timer, or one of RUMBELA_PROBE_TICK milliseconds (a busy GUI thread takes
// processor time from the run on a loaded machine). Without RUMBELA_PROBE
// nothing is done.
void InstallRunProbe(MDIForm1& frame);

} // namespace rumbela
