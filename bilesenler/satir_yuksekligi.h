#pragma once
// A multi-line text field that grows with its text between a least and a largest number of
// lines, then scrolls (the pasted staff lists).

class QPlainTextEdit;

// Fixes the field's height to its line count, kept within enAz … enCok lines; call it after
// every change of the text.
void satiraGoreYukseklik(QPlainTextEdit* alan, int enAz, int enCok);
