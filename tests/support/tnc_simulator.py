#!/usr/bin/env python3
"""A text-mode TNC for Korvane's tests, on a pseudo-terminal.

It behaves like a plain TNC-2 style controller with echo off:

* In command mode every command ended by a carriage return is answered with
  a new "cmd:" prompt (CR LF then "cmd:"). "conv" (or "converse", "k")
  enters converse mode.
* In converse mode every carriage-return-ended line is a packet sent; a
  control-C drops back to command mode with a prompt.
* "echo on" makes it echo every byte typed in command mode, as a terminal
  user sees it ("echo off", the default, stops that).
* The monitored lines of a file (one per line) are printed, each ended by
  CR LF, paced, once monitoring starts: when converse mode is first entered
  (--start-on conv, the default), at once (--start-on now).
* Every byte written to it is appended to the record file, as it arrives.
* With --answer-as CALL, the addressee of every numbered message sent in
  converse mode answers it: "ADDRESSEE>APRS,WIDE1-1::CALL     :ackNN" is
  printed as if heard, CALL being the sender the TNC was set to.

The terminal is one of:
  --pty          a new pseudo-terminal pair; "PTY <path>" is printed on
                 stdout, the path being the end Korvane opens;
  --device PATH  an existing terminal, e.g. one end of
                 `socat -d -d pty,raw,echo=0 pty,raw,echo=0`;
  --fd N         an inherited descriptor (the master side of a pair the
                 test made); "READY" is printed on stdout.

It runs until it is terminated or --timeout seconds have passed.
Only the standard library is used.
"""

import argparse
import os
import select
import signal
import sys
import time
import tty

CONTROL_C = 3
CARRIAGE_RETURN = 13
LINE_FEED = 10
PROMPT = b"\r\ncmd:"
CONVERSE_COMMANDS = {b"conv", b"converse", b"k"}
MAX_COMMAND = 512


class Simulator:
    def __init__(self, fd, lines, pace, start_on, record, sent, answer_as=None):
        self.fd = fd
        self.answer_as = answer_as
        self.lines = lines
        self.pace = pace
        self.monitoring = start_on == "now"
        self.next_line_at = time.monotonic() + pace
        self.converse = False
        self.echo = False
        self.typed = bytearray()
        self.record = record
        self.sent = sent

    def write(self, data):
        view = memoryview(data)
        while view:
            try:
                written = os.write(self.fd, view)
            except BlockingIOError:
                select.select([], [self.fd], [], 1.0)
                continue
            view = view[written:]

    def take(self, data):
        if self.record is not None:
            self.record.write(data)
            self.record.flush()
        for byte in data:
            self.take_byte(byte)

    def take_byte(self, byte):
        if byte == CONTROL_C:
            self.typed.clear()
            self.converse = False
            self.write(PROMPT)
            return
        if byte == LINE_FEED:
            return
        if self.echo and not self.converse and byte != CARRIAGE_RETURN:
            self.write(bytes([byte]))
        if byte != CARRIAGE_RETURN:
            if len(self.typed) < MAX_COMMAND:
                self.typed.append(byte)
            return
        text = bytes(self.typed).strip()
        self.typed.clear()
        if self.converse:
            if self.sent is not None:
                self.sent.write(text + b"\n")
                self.sent.flush()
            self.answer(text)
            return
        if text.lower() in (b"echo on", b"echo off"):
            self.echo = text.lower() == b"echo on"
        if text.lower() in CONVERSE_COMMANDS:
            self.converse = True
            self.write(b"\r\n")
            if not self.monitoring:
                self.monitoring = True
                self.next_line_at = time.monotonic() + self.pace
            return
        self.write(PROMPT)

    def answer(self, text):
        """Acknowledges a numbered message ":ADDRESSEE:text{NN" (or "{NN}")."""
        if self.answer_as is None or len(text) < 11 or text[:1] != b":" or text[10:11] != b":":
            return
        addressee = text[1:10].strip()
        body = text[11:]
        brace = body.rfind(b"{")
        if not addressee or brace < 1:
            return
        number = body[brace + 1:].split(b"}")[0]
        if not number or body.startswith(b"ack") or body.startswith(b"rej"):
            return
        call = self.answer_as.encode().ljust(9)
        self.lines.insert(0, addressee + b">APRS,WIDE1-1::" + call + b":ack" + number)
        self.monitoring = True
        self.next_line_at = time.monotonic()

    def due(self):
        """Seconds until the next monitored line, or None when none is due."""
        if not self.monitoring or not self.lines:
            return None
        return max(0.0, self.next_line_at - time.monotonic())

    def print_due_line(self):
        if self.due() == 0.0:
            self.write(self.lines.pop(0) + b"\r\n")
            self.next_line_at = time.monotonic() + self.pace


def read_lines(path):
    if path is None:
        return []
    with open(path, "rb") as f:
        return [line.rstrip(b"\r\n") for line in f if line.strip()]


def open_terminal(args):
    """Returns (descriptor, descriptors to keep open)."""
    if args.pty:
        master, slave = os.openpty()
        tty.setraw(slave)
        print("PTY " + os.ttyname(slave), flush=True)
        # The slave end stays open here too, so the pair lives on while
        # Korvane closes and reopens its end.
        return master, [slave]
    if args.device is not None:
        fd = os.open(args.device, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(fd)
        print("READY", flush=True)
        return fd, []
    print("READY", flush=True)
    return args.fd, []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true", help="make a new pseudo-terminal pair")
    where.add_argument("--device", help="use this terminal device")
    where.add_argument("--fd", type=int, help="use this inherited descriptor")
    parser.add_argument("--lines", help="file of monitored lines to print")
    parser.add_argument("--pace", type=float, default=0.1, help="seconds between monitored lines")
    parser.add_argument("--start-on", choices=["conv", "now"], default="conv")
    parser.add_argument("--record", help="file that receives every byte written to the TNC")
    parser.add_argument("--sent", help="file that receives each line sent in converse mode")
    parser.add_argument("--answer-as", help="acknowledge every numbered message sent, addressed to this call")
    parser.add_argument("--timeout", type=float, default=300.0, help="seconds until the simulator stops")
    args = parser.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    fd, keep = open_terminal(args)
    os.set_blocking(fd, False)
    record = open(args.record, "wb") if args.record else None
    sent = open(args.sent, "wb") if args.sent else None
    simulator = Simulator(fd, read_lines(args.lines), args.pace, args.start_on, record, sent, args.answer_as)
    stop_at = time.monotonic() + args.timeout
    try:
        while time.monotonic() < stop_at:
            due = simulator.due()
            wait = min(1.0, stop_at - time.monotonic()) if due is None else min(due, 1.0)
            ready, _, _ = select.select([fd], [], [], max(0.0, wait))
            if ready:
                try:
                    data = os.read(fd, 4096)
                except BlockingIOError:
                    data = b""
                except OSError:
                    # EIO: nobody holds the other end at the moment.
                    time.sleep(0.05)
                    data = b""
                if data:
                    simulator.take(data)
            simulator.print_due_line()
    finally:
        for other in keep:
            os.close(other)
        if record is not None:
            record.close()
        if sent is not None:
            sent.close()


if __name__ == "__main__":
    main()
