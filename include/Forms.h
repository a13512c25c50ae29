// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's window classes as Qt widgets. A form is a QWidget (a
// QDialog where it is shown modally, a QMainWindow for the main window), the
// main menu is a QMenuBar.

class QWidget;
class QMenuBar;

using TForm = QWidget;
using TComponent = QWidget;
using TWinControl = QWidget;
using TMainMenu = QMenuBar;
