"""sendmail for PHP's mail() in the tests: hands the mail on stdin to an SMTP
server on 127.0.0.1, as a mail transfer agent would, adding the "Date" the
mail lacks (PHP writes none).

  sendmail_relay.py PORT [sendmail arguments, such as -fSENDER]
"""
import email.utils
import smtplib
import sys
from email.parser import BytesParser


def main():
    port = int(sys.argv[1])
    sender = ""
    for arg in sys.argv[2:]:
        if arg.startswith("-f"):
            sender = arg[2:]
    data = sys.stdin.buffer.read()
    headers = BytesParser().parsebytes(data, headersonly=True)
    recipients = [a for _, a in email.utils.getaddresses(headers.get_all("To", []))]
    if headers.get("Date") is None:
        data = b"Date: " + email.utils.formatdate(localtime=False).encode() + b"\r\n" + data
    with smtplib.SMTP("127.0.0.1", port) as smtp:
        smtp.sendmail(sender or "formular@localhost", recipients, data)


main()
