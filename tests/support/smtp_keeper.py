"""Handler for the loopback SMTP server of the mail tests (aiosmtpd).

Keeps every mail it takes in a folder: mailNNN.eml holds the message as it arrived,
mailNNN.json its envelope. Refuses any recipient whose local part is "refused".
"""
import json
import os


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    @classmethod
    def from_cli(cls, parser, *args):
        return cls(*args)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith('refused@'):
            return '550 5.1.1 <%s>: Recipient address rejected: no such mailbox' % address
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        name = os.path.join(self.folder, 'mail%03d' % self.count)
        with open(name + '.json', 'w') as handle:
            json.dump({'from': envelope.mail_from, 'to': envelope.rcpt_tos}, handle)
        with open(name + '.tmp', 'wb') as handle:
            handle.write(envelope.original_content)
        os.rename(name + '.tmp', name + '.eml')
        return '250 Message accepted for delivery'
