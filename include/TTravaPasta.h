// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive lock on a folder, held while the object lives: the saves of
// the arrangement database take it on the "Dat" folder, so that the check of
// the file and the write after it are one step against every other save of
// the same database, in this process or another. The folder itself is
// locked, not a file beside the database: nothing is added to the folder.
// The user's folder is brought up to date under the same lock, and the
// user's settings are written under it, so it is compiled once, here.

#include <string>

#include "qv_rtl_export.h"

class QV_RTL_EXPORT TTravaPasta {
public:
   // Waits for the lock; the holders keep it only while they check and write
   // a file, never while a question is on screen.
   explicit TTravaPasta(const std::string& pasta);
   ~TTravaPasta();
   TTravaPasta(const TTravaPasta&) = delete;
   TTravaPasta& operator=(const TTravaPasta&) = delete;

   // False when the folder could not be opened or locked (some network file
   // systems lock no folder); the errno says why.
   bool Ativa() const { return fd_ >= 0; }
   int Erro() const { return erro_; }

private:
   int fd_ = -1;
   int erro_ = 0;
};
