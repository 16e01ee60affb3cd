// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rumbela {

class MDIForm1;

// For the workbench's benchmark only: with RUMBELA_PROBE naming a file, the
// program appends to it when the frame is first painted and, for every
// translation run, how long it took from start to end, the longest time the
// GUI thread went without turning its event loop, and how often the frame
// was painted meanwhile. Without the variable nothing is done.
void InstallRunProbe(MDIForm1& frame);

} // namespace rumbela
