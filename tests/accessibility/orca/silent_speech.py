# A speech server for Orca that makes no sound: Orca still writes everything it would say to its
# debug log ("SPEECH OUTPUT: '90'"), and the test reads it there, with no synthesizer installed.
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    @staticmethod
    def getFactoryName():
        return 'silent'

    @staticmethod
    def getSpeechServers():
        return [SpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer()

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ['silent', 'silent']

    def getVoiceFamilies(self):
        return []
