// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opening of the program's display. Qt ends a program with abort() when
// its platform plugin cannot start (no DISPLAY for the X11 one, a display
// that does not answer, a plugin that is not there), after a message of its
// own in English. The program tells the student in Portuguese instead, and
// ends with status 1: a display that is plainly missing before the
// application object is made, any other failure of the plugin while it is
// being made.

#include <string>
#include <string_view>

class TAberturaTela {
public:
   // Why the platform Qt will load can show no window ("DISPLAY não
   // definido"), from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY as the
   // process holds them ("" for one that is unset); "" when it may. Only a
   // platform that plainly needs what is missing counts: any other (the
   // offscreen one of the tests, Wayland's, a name Qt does not know) is left
   // to Qt, whose failure the guard below reports.
   static std::string FaltaTela(std::string_view plataforma, std::string_view display,
                                std::string_view wayland);

   // The line for the standard error, with the reason.
   static std::string Mensagem(const std::string& motivo);

   // While the guard lives, a fatal message of Qt ends the program with
   // status 1 after the Portuguese message; every other message goes to the
   // handler that was there before. Made around the application object's
   // construction only.
   TAberturaTela();
   ~TAberturaTela();
   TAberturaTela(const TAberturaTela&) = delete;
   TAberturaTela& operator=(const TAberturaTela&) = delete;
};
