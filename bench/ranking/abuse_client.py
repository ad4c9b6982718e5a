#!/usr/bin/env python3
"""Clients that abuse the ranking service, for bench/ranking/run_abuse_bench.sh.

  abuse_client.py flood PORT MEGABYTES     one request with that many MB of 8 kB header lines
  abuse_client.py slow PORT COUNT SECONDS  COUNT connections sending a byte every 2 s (from
                                           addresses 127.0.1.x), while /healthz is asked once a
                                           second from 127.0.0.2: its answer times
"""
import socket
import sys
import threading
import time


def flood(port, megabytes):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
    line = b"X-Pad: " + b"h" * 8000 + b"\r\n"
    sent = 0
    try:
        while sent < megabytes << 20:
            s.sendall(line)
            sent += len(line)
    except OSError:
        pass
    s.settimeout(5)
    try:
        answer = s.recv(64)
    except OSError:
        answer = b""
    print("flood: %d MB sent before the service stopped reading; answer %r"
          % (sent >> 20, answer.split(b"\r\n")[0]))


def health(port):
    start = time.monotonic()
    try:
        s = socket.create_connection(("127.0.0.1", port), timeout=5,
                                     source_address=("127.0.0.2", 0))
        s.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        ok = s.recv(64).startswith(b"HTTP/1.1 200")
        s.close()
    except OSError:
        ok = False
    return (time.monotonic() - start) * 1000 if ok else None


def slow(port, count, seconds):
    stop = threading.Event()
    # 30 to an address of 127.0.1.x, within the service's cap per address.
    sockets = [socket.create_connection(("127.0.0.1", port),
                                        source_address=("127.0.1.%d" % (1 + i // 30), 0))
               for i in range(count)]

    def drip():
        request = b"GET / HTTP/1.1\r\nHost: x\r\nX-Slow: " + b"s" * 1000
        at = 0
        while not stop.is_set():
            for s in sockets:
                try:
                    s.send(request[at % len(request):at % len(request) + 1])
                except OSError:
                    pass
            at += 1
            stop.wait(2)

    dripper = threading.Thread(target=drip)
    dripper.start()
    time.sleep(0.5)
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        times.append(health(port))
        time.sleep(1)
    stop.set()
    dripper.join()
    for s in sockets:
        s.close()
    answered = [t for t in times if t is not None]
    worst = "%.1f ms" % max(answered) if answered else "-"
    print("slow: %3d connections: /healthz answered %d of %d within 5 s, slowest %s"
          % (count, len(answered), len(times), worst))


if __name__ == "__main__":
    if sys.argv[1] == "flood":
        flood(int(sys.argv[2]), int(sys.argv[3]))
    else:
        slow(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
