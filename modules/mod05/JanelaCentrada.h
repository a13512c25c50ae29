#pragma once
// Where the module's dialogs open: centred on the main window (the top of the
// window's owner chain), and never beyond the screen.

class QWidget;

void CentraNaJanelaPrincipal(QWidget* janela);
