#!/usr/bin/env bash
# cups-pdf-queue.sh: sets up a print queue "Wavelog-PDF" of the CUPS-PDF driver, which writes every
# job as a PDF file into ~/PDF, to try printing on a real CUPS queue (the desktop program lists it
# under Setup > Setup Printers; the test CupsPdfQueue prints through it). Installs CUPS and the
# driver when missing (Debian), and starts the CUPS scheduler when it is not running. Needs root.
set -euo pipefail
if ! command -v cupsd >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
    apt-get install -y cups printer-driver-cups-pdf
fi
if ! lpstat -r >/dev/null 2>&1; then
    cupsd
    for _ in $(seq 1 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
lpadmin -p Wavelog-PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpstat -p Wavelog-PDF
echo "Print to Wavelog-PDF; the PDF files appear in ~/PDF of the user who printed." >&2
