#pragma once
// Tab order in reading order for screens that rebuild parts of themselves: a widget made
// later goes to the end of Qt's focus chain, after the buttons at the bottom, although it
// shows above them. This puts the chain back in the order of the layouts.

class QWidget;

// Orders the focus chain of the controls under `kok` as its layouts place them (depth
// first, in layout order; a scroll area's content where the area stands). A control that
// takes the focus itself is one stop: what it holds keeps its own order.
void sekmeSirasiniKur(QWidget* kok);
